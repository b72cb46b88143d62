#pragma once
// The one source of random integers for the whole game. Draw order is behaviour, so every draw goes through
// currentRandom(), and tests swap in a ScriptedRandom that replays chosen values and records each request.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>
#include <vector>

namespace platform {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform from min to maxInclusive, both included. When maxInclusive <= min the answer is min.
    virtual int range(int min, int maxInclusive) = 0;
};

// Same seed, same sequence, on every standard library: the mapping from the generator's 64-bit output to
// a range is our own (rejection of the uneven tail, then remainder).
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed);
    int range(int min, int maxInclusive) override;

private:
    std::mt19937_64 engine_;
};

// Replays queued values in order; throws std::logic_error when the queue is empty or a value lies outside
// the requested range, so a test that mis-scripts the draws fails loudly.
class ScriptedRandom final : public RandomSource {
public:
    struct Draw {
        int min;
        int maxInclusive;
        bool operator==(const Draw&) const = default;
    };

    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int> values);

    void push(int value);
    void push(std::initializer_list<int> values);
    int range(int min, int maxInclusive) override;

    const std::vector<Draw>& draws() const { return draws_; }
    size_t pending() const { return queue_.size(); }

private:
    std::deque<int> queue_;
    std::vector<Draw> draws_;
};

// The source the game draws from. Until set it is a SeededRandom seeded from the device's entropy.
RandomSource& currentRandom();
void setCurrentRandom(RandomSource* source);  // nullptr goes back to the default source
void seedCurrentRandom(uint64_t seed);        // --seed: the default source restarts from this seed

// Makes a source current for one scope (tests).
class ScopedRandom {
public:
    explicit ScopedRandom(RandomSource& source);
    ~ScopedRandom();
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

private:
    RandomSource* previous_;
};

}  // namespace platform
