// The ordered map's index: growth, erasure, colliding keys and copies, checked against a plain model.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/OrderedMap.h"

namespace {

// Every key lands on the same slot, so each lookup walks the whole run of its neighbours.
struct SameHash {
    // Overloaded for both key types, as the colliding maps use int keys in one test and string
    // keys in another.
    size_t operator()(int) const { return 42; }
    size_t operator()(const std::string&) const { return 42; }
};

// A hash with only two values: long runs that interleave.
struct TwoHashes {
    // The lowest bit is 0 or 1 for negative keys too, so the cast cannot give a huge value; half
    // of the random keys are negative.
    size_t operator()(int key) const { return static_cast<size_t>(key & 1); }
};

template <class Map>
std::vector<std::pair<int, int>> entriesOf(const Map& map) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [key, value] : map) out.emplace_back(key, value);
    return out;
}

// The same entries kept the slow way: a list in insertion order.
struct Model {
    std::vector<std::pair<int, int>> entries;
    // The iterator points into the vector, so it is valid only until an entry is appended or
    // erased. The loop below looks the key up anew in each step for that reason.
    auto findKey(int key) {
        return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    }
};

// Random adds, sets, erases and lookups over a small key range, so that keys come and go many times.
template <class Map>
void checkAgainstModel(unsigned seed, int keyRange) {
    // The generator is seeded with a fixed number, so a failure comes back at the same step on the
    // next run.
    std::mt19937 random(seed);
    Map map;
    Model model;
    for (int step = 0; step < 20000; ++step) {
        // Shifts the range to lie around zero: with a keyRange of 600 the remainder 0 to 599
        // becomes -300 to 299.
        const int key = static_cast<int>(random() % static_cast<unsigned>(keyRange)) - keyRange / 2;
        const int value = static_cast<int>(random() % 1000);
        const auto present = model.findKey(key);
        switch (random() % 5) {
        case 0:
            // In this function a failed ASSERT returns to the calling test, which then goes on
            // with its next call.
            ASSERT_EQ(map.add(key, value), present == model.entries.end());
            if (present == model.entries.end()) model.entries.emplace_back(key, value);
            break;
        case 1:
            map.set(key, value);
            if (present == model.entries.end()) {
                model.entries.emplace_back(key, value);
            } else {
                present->second = value;
            }
            break;
        case 2:
            ASSERT_EQ(map.erase(key), present != model.entries.end());
            if (present != model.entries.end()) model.entries.erase(present);
            break;
        case 3:
            // A key that is new here must start from zero, since the model records 1 for it after
            // the increment.
            map.getOrAdd(key) += 1;
            if (present == model.entries.end()) {
                model.entries.emplace_back(key, 1);
            } else {
                present->second += 1;
            }
            break;
        default: {
            const int* found = map.find(key);
            ASSERT_EQ(found != nullptr, present != model.entries.end()) << "key " << key << " step " << step;
            if (found) {
                ASSERT_EQ(*found, present->second);
            }
            ASSERT_EQ(map.contains(key), found != nullptr);
        }
        }
        // The size is compared in every step, but the full contents and their order only in each
        // thousandth one and after the loop, because that comparison walks all entries.
        ASSERT_EQ(map.size(), model.entries.size());
        if (step % 1000 == 0) {
            ASSERT_EQ(entriesOf(map), model.entries) << "step " << step;
        }
    }
    ASSERT_EQ(entriesOf(map), model.entries);
    for (const auto& [key, value] : model.entries) ASSERT_EQ(*map.find(key), value);
    map.clear();
    EXPECT_TRUE(map.empty());
    // Asks for a key that was present just before clear, or for 0 if the model ended empty. An
    // index left uncleared would still lead to it, and the set that follows shows that the map can
    // be filled again.
    EXPECT_EQ(map.find(model.entries.empty() ? 0 : model.entries.front().first), nullptr);
    map.set(7, 70);
    EXPECT_EQ(entriesOf(map), (std::vector<std::pair<int, int>>{{7, 70}}));
}

}  // namespace

// With 600 keys the map grows larger; with 60 the same 20000 steps hit each key about ten times as
// often, so erased keys return more.
TEST(OrderedMapIndexTest, MatchesAPlainModel) {
    checkAgainstModel<OrderedMap<int, int>>(1, 600);
    checkAgainstModel<OrderedMap<int, int>>(2, 60);
}

TEST(OrderedMapIndexTest, MatchesAPlainModelWhenKeysCollide) {
    checkAgainstModel<OrderedMap<int, int, SameHash>>(3, 60);
    checkAgainstModel<OrderedMap<int, int, TwoHashes>>(4, 200);
}

TEST(OrderedMapIndexTest, GrowthKeepsValuesInPlaceAndEveryKeyFound) {
    OrderedMap<int64_t, std::string> map;
    map.set(-1, "first");
    const std::string* first = map.find(-1);
    std::vector<int64_t> keys{-1};
    for (int64_t i = 0; i < 50000; ++i) {
        // The size of the key grows with i and starts at 2 to the power of 40, so no key repeats
        // and none equals -1 or 3. For i = 1 it is -(7919 + 1099511627776).
        const int64_t key = (i % 2 ? -1 : 1) * (i * 7919 + (int64_t{1} << 40));  // wide, of both signs
        keys.push_back(key);
        map.set(key, std::to_string(key));
    }
    // The address taken before 50000 insertions must still be the right one, so growth may not
    // move stored values.
    EXPECT_EQ(map.find(-1), first);
    EXPECT_EQ(*first, "first");
    ASSERT_EQ(map.size(), keys.size());
    // Starts at 1 because the key -1 at place 0 holds the text first and not its own number.
    for (size_t i = 1; i < keys.size(); ++i) {
        ASSERT_EQ(map.at(i).first, keys[i]);
        ASSERT_EQ(*map.find(keys[i]), std::to_string(keys[i]));
    }
    EXPECT_EQ(map.find(3), nullptr);
}

TEST(OrderedMapIndexTest, ErasedKeysAreGoneAndTheRestFoundInOrder) {
    OrderedMap<std::string, int, SameHash> colliding;
    OrderedMap<std::string, int> spread;
    for (int i = 0; i < 300; ++i) {
        colliding.set("k" + std::to_string(i), i);
        spread.set("k" + std::to_string(i), i);
    }
    for (int i = 0; i < 300; i += 3) {
        ASSERT_TRUE(colliding.erase("k" + std::to_string(i)));
        ASSERT_TRUE(spread.erase("k" + std::to_string(i)));
    }
    EXPECT_FALSE(spread.erase("k0"));
    for (int i = 0; i < 300; ++i) {
        const std::string key = "k" + std::to_string(i);
        // Only a flag for whether the key should be there; the address of i is never read through.
        const int* expected = i % 3 == 0 ? nullptr : &i;
        ASSERT_EQ(colliding.find(key) == nullptr, expected == nullptr) << key;
        ASSERT_EQ(spread.find(key) == nullptr, expected == nullptr) << key;
        if (expected) {
            EXPECT_EQ(*colliding.find(key), i);
            EXPECT_EQ(*spread.find(key), i);
        }
    }
    spread.set("k0", -1);  // an erased key comes back last
    EXPECT_EQ(spread.at(spread.size() - 1).first, "k0");
    // The erased k0 gave up its place, so k1 is now first even though k0 is back in the map.
    EXPECT_EQ(spread.at(0).first, "k1");
    EXPECT_EQ(*spread.find("k0"), -1);
}

TEST(OrderedMapIndexTest, CopiesAreIndependent) {
    OrderedMap<int, int> original;
    for (int i = 0; i < 100; ++i) original.set(i * 10, i);
    const auto before = entriesOf(original);

    OrderedMap<int, int> copy = original;
    copy.set(10, -1);
    copy.erase(0);
    for (int i = 0; i < 100; ++i) copy.set(5 + i * 10, i);  // grows the copy's index
    EXPECT_EQ(entriesOf(original), before);
    EXPECT_EQ(original.find(5), nullptr);
    EXPECT_EQ(*original.find(10), 1);
    EXPECT_EQ(*copy.find(10), -1);
    EXPECT_EQ(copy.find(0), nullptr);

    // Assigned over maps both larger and smaller than the original, with keys of their own.
    OrderedMap<int, int> smaller;
    smaller.set(3, 3);
    smaller = original;
    EXPECT_EQ(entriesOf(smaller), before);
    EXPECT_EQ(smaller.find(3), nullptr);
    // Before this line copy holds 199 entries: 100, less the erased 0, plus 100 new keys ending in
    // 5. The assignment must drop the new ones, bring 0 back and undo the -1 at key 10.
    copy = original;
    EXPECT_EQ(entriesOf(copy), before);
    EXPECT_EQ(copy.find(5), nullptr);
    for (const auto& [key, value] : before) ASSERT_EQ(*copy.find(key), value);
    copy.erase(990);
    EXPECT_EQ(*original.find(990), 99);
}
