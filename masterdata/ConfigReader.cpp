/*
 * Reads typed values and small records out of parsed JSON rows. The readers go through member() to
 * fetch a value, check its kind and convert it, and report a mismatch as a ConfigFieldError
 * carrying the key. Readers of nested shapes catch that error and rethrow it with the outer key or
 * element index in front, so the path grows as the error travels outward.
 */
#include "masterdata/ConfigReader.h"

#include "core/CommonUtil.h"

namespace ConfigReader {

namespace {

[[noreturn]] void wrongKind(const std::string& key, const char* expected, const JsonValue& value) {
    throw ConfigFieldError(key, std::string("expected ") + expected + ", found " + platform::jsonKindName(value.kind()));
}

std::string indexed(const std::string& key, size_t index) { return key + "[" + std::to_string(index) + "]"; }

}  // namespace

// Only an absent key counts as missing; a null value is returned like any other and left to the
// caller's check. The reference points into row, so row must outlive it.
const JsonValue& member(const JsonValue& row, const std::string& key) {
    if (!row.isObject()) wrongKind(key, "an object holding this key", row);
    const JsonValue* value = row.find(key);
    if (!value) throw ConfigFieldError(key, "missing key");
    return *value;
}

int32_t readInt(const JsonValue& row, const std::string& key) {
    const JsonValue& v = member(row, key);
    if (!v.isInt()) wrongKind(key, "a 32-bit integer", v);
    return v.asInt();
}

std::string readString(const JsonValue& row, const std::string& key) {
    const JsonValue& v = member(row, key);
    if (!v.isString()) wrongKind(key, "a string", v);
    return v.asString();
}

int64_t readLong(const JsonValue& row, const std::string& key) {
    const JsonValue& v = member(row, key);
    if (!v.isInteger()) wrongKind(key, "an integer", v);
    return v.asLong();
}

BigInteger readBig(const JsonValue& row, const std::string& key) {
    const JsonValue& v = member(row, key);
    // A JsonError does not know which key was being read, so it is rethrown as a field error that
    // does.
    try {
        return CommonUtil::LoadJsonDataToInt(v);
    } catch (const platform::JsonError& e) {
        throw ConfigFieldError(key, e.what());
    }
}

std::optional<BigInteger> readFloatOnly(const JsonValue& row, const std::string& key) {
    const JsonValue& v = member(row, key);
    if (v.isNull()) throw ConfigFieldError(key, "null where a number is expected");
    // No value means "not a float", which a caller can tell apart from a float that truncates to
    // 0. readFloatBig() merges the two: the integer 12 gives 0 there, while 12.7 gives 12.
    if (!v.isDouble()) return std::nullopt;
    try {
        return CommonUtil::LoadJsonDataToInt(v);
    } catch (const platform::JsonError& e) {
        throw ConfigFieldError(key, e.what());
    }
}

BigInteger readFloatBig(const JsonValue& row, const std::string& key) {
    std::optional<BigInteger> v = readFloatOnly(row, key);
    return v ? std::move(*v) : BigInteger();
}

// key serves only the error message; the value has already been looked up.
std::vector<const JsonValue*> sequenceOf(const JsonValue& value, const std::string& key) {
    if (!value.isArray() && !value.isObject()) wrongKind(key, "an array or object", value);
    return value.sequence();
}

std::vector<const JsonValue*> readSequence(const JsonValue& row, const std::string& key) {
    return sequenceOf(member(row, key), key);
}

std::vector<int32_t> readIntList(const JsonValue& row, const std::string& key) {
    std::vector<int32_t> out;
    std::vector<const JsonValue*> items = readSequence(row, key);
    out.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // The elements are bare numbers, not objects with keys, so readInt() cannot be used and
        // the path is built by hand.
        if (!items[i]->isInt()) wrongKind(indexed(key, i), "a 32-bit integer", *items[i]);
        out.push_back(items[i]->asInt());
    }
    return out;
}

void readRewardList(const JsonValue& row, const std::string& key, std::vector<DropConfigElement>& list) {
    std::vector<const JsonValue*> items = readSequence(row, key);
    list.reserve(list.size() + items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            DropConfigElement entry;
            entry.type = readInt(*items[i], "type");
            entry.model_id = readInt(*items[i], "model_id");
            entry.count = readBig(*items[i], "count");
            // An entry is appended only once all its fields have been read. If a later element
            // fails, the entries before it remain in list.
            list.push_back(std::move(entry));
        } catch (const ConfigFieldError& e) {
            // Puts the position in front of the inner key: a bad count in the third element of
            // "reward" is reported as "reward[2].count".
            throw e.under(indexed(key, i));
        }
    }
}

void readRandomGroup(const JsonValue& row, const std::string& key, std::vector<DropConfigElement>& list) {
    std::vector<const JsonValue*> items = readSequence(row, key);
    DropConfigElement group;
    group.groupArray.reserve(items.size());
    uint32_t running = 0;  // the sum wraps like 32-bit arithmetic
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            DropConfigElement entry;
            entry.type = readInt(*items[i], "type");
            entry.model_id = readInt(*items[i], "model_id");
            // Each member stores the sum so far, not its own rate: 2000, 3000 and 5000 become
            // 2000, 5000 and 10000. The sum is unsigned because signed overflow is undefined in
            // C++.
            running += static_cast<uint32_t>(readInt(*items[i], "rate"));
            entry.rate = static_cast<int32_t>(running);
            entry.count = readBig(*items[i], "count");
            group.groupArray.push_back(std::move(entry));
        } catch (const ConfigFieldError& e) {
            throw e.under(indexed(key, i));
        }
    }
    // Reached only when every member was read, so a failure leaves list without a partial group.
    // An empty sequence still appends one element, for which isGroup() is false.
    list.push_back(std::move(group));
}

MstProperty readProperty(const JsonValue& row, const std::string& key) {
    // Stays outside the try block: its error already names key, and under() would put key in front
    // a second time.
    const JsonValue& v = member(row, key);
    try {
        MstProperty p;
        p.type = readInt(v, "param1");
        p.id = readInt(v, "param2");
        p.value = readBig(v, "param3");
        return p;
    } catch (const ConfigFieldError& e) {
        throw e.under(key);
    }
}

std::vector<IdValuePair> readPairList(const JsonValue& row, const std::string& key) {
    std::vector<IdValuePair> out;
    std::vector<const JsonValue*> items = readSequence(row, key);
    out.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            int32_t id = readInt(*items[i], "param1");
            int32_t weight = readInt(*items[i], "param2");
            // The pair is built from "param1" as the id and "param2" as the weight, in the order
            // of the sequence.
            out.push_back(IdValuePair::Create(id, weight));
        } catch (const ConfigFieldError& e) {
            throw e.under(indexed(key, i));
        }
    }
    return out;
}

ParamInfo readGoalParam(const JsonValue& row, const std::string& key) {
    const JsonValue& v = member(row, key);
    try {
        ParamInfo p;
        // Only this field is filled; the rest of the bag keeps its defaults. Being read as a long,
        // the value may exceed 32 bits.
        p.longParam1 = readLong(v, "param1");
        return p;
    } catch (const ConfigFieldError& e) {
        throw e.under(key);
    }
}

}  // namespace ConfigReader
