/*
 * Hands out integers from whichever source is current. One slot holds a pointer set from outside
 * and an owned seeded fallback that answers while the pointer is null. SeededRandom maps engine
 * output to a range, and ScriptedRandom replays a queue instead. The slot does not own sources set
 * from outside, so each must outlive its time there.
 */
#include "platform/random/Random.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

SeededRandom::SeededRandom(uint64_t seed) : engine_(seed) {}

int SeededRandom::range(int min, int maxInclusive) {
    // Leaves the engine alone, so such a call does not shift later draws; ScriptedRandom still
    // uses up a value here.
    if (maxInclusive <= min) {
        return min;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxInclusive) - min) + 1;  // at most 2^32
    // Accept only draws below the largest multiple of span, so every remainder is equally likely.
    const uint64_t tail = (std::numeric_limits<uint64_t>::max() - span + 1) % span;  // 2^64 mod span
    // For 1 to 6, span is 6 and tail is 4, so the top four 64-bit values are drawn again.
    const uint64_t limit = std::numeric_limits<uint64_t>::max() - tail;
    uint64_t x = engine_();
    while (x > limit) {
        x = engine_();
    }
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(x % span));
}

ScriptedRandom::ScriptedRandom(std::initializer_list<int> values) : queue_(values) {}

void ScriptedRandom::push(int value) { queue_.push_back(value); }

void ScriptedRandom::push(std::initializer_list<int> values) { queue_.insert(queue_.end(), values); }

int ScriptedRandom::range(int min, int maxInclusive) {
    // Recorded before the checks, so a refused draw is listed too and the message counts draws
    // from 1.
    draws_.push_back({min, maxInclusive});
    const std::string asked = "range(" + std::to_string(min) + ", " + std::to_string(maxInclusive) + ")";
    if (queue_.empty()) {
        throw std::logic_error("scripted random has no value left for draw " + std::to_string(draws_.size()) +
                               " " + asked);
    }
    const int value = queue_.front();
    queue_.pop_front();
    const int top = maxInclusive < min ? min : maxInclusive;
    if (value < min || value > top) {
        throw std::logic_error("scripted value " + std::to_string(value) + " is outside draw " +
                               std::to_string(draws_.size()) + " " + asked);
    }
    return value;
}

namespace {

uint64_t entropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

struct CurrentRandom {
    std::unique_ptr<SeededRandom> fallback = std::make_unique<SeededRandom>(entropySeed());
    RandomSource* current = nullptr;
};

CurrentRandom& slot() {
    static CurrentRandom s;
    return s;
}

}  // namespace

RandomSource& currentRandom() {
    CurrentRandom& s = slot();
    return s.current != nullptr ? *s.current : *s.fallback;
}

void setCurrentRandom(RandomSource* source) { slot().current = source; }

// Reseeded in place, so references to the default source stay valid.
void seedCurrentRandom(uint64_t seed) { *slot().fallback = SeededRandom(seed); }

ScopedRandom::ScopedRandom(RandomSource& source) : previous_(slot().current) { slot().current = &source; }

// Scopes must end in reverse order, or a source that is gone becomes current again.
ScopedRandom::~ScopedRandom() { slot().current = previous_; }

}  // namespace platform
