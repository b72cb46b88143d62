#pragma once
// An id with an int value: the entry of every weighted pool (the weight is the value).

#include <cstdint>

struct IdValuePair {
    int32_t id = 0;
    int32_t value = 0;

    static IdValuePair Create(int32_t id, int32_t value) { return IdValuePair{id, value}; }
    friend bool operator==(const IdValuePair&, const IdValuePair&) = default;
};
