#pragma once
// Readers of the table value kinds and the shared nested shapes. Each throws ConfigFieldError naming
// the key (and, inside lists, the element path) when a row does not hold what the record reads.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/ConfigError.h"
#include "masterdata/ConfigRecords.h"
#include "platform/bigint/BigInteger.h"
#include "platform/json/Json.h"

namespace ConfigReader {

using platform::JsonValue;

// The member under key; throws when the row is not an object or lacks the key.
const JsonValue& member(const JsonValue& row, const std::string& key);

// int: an integer that fits in 32 bits, nothing else.
int32_t readInt(const JsonValue& row, const std::string& key);
// string: a JSON string.
std::string readString(const JsonValue& row, const std::string& key);
// long: an integer of either width.
int64_t readLong(const JsonValue& row, const std::string& key);
// big: an integer, a decimal text or a float (truncated); true/false, object and array give 0.
BigInteger readBig(const JsonValue& row, const std::string& key);
// float-big: only a float counts (truncated toward zero); any other non-null value gives 0.
BigInteger readFloatBig(const JsonValue& row, const std::string& key);
// As float-big, but a value that is not a float gives no value at all.
std::optional<BigInteger> readFloatOnly(const JsonValue& row, const std::string& key);

// The elements of an array, or the member values of an object, in order.
std::vector<const JsonValue*> sequenceOf(const JsonValue& value, const std::string& key);
std::vector<const JsonValue*> readSequence(const JsonValue& row, const std::string& key);

std::vector<int32_t> readIntList(const JsonValue& row, const std::string& key);
// Reward list: one plain entry per element, appended to list.
void readRewardList(const JsonValue& row, const std::string& key, std::vector<DropConfigElement>& list);
// Random group: exactly one group element appended to list, members carrying running-sum rates.
void readRandomGroup(const JsonValue& row, const std::string& key, std::vector<DropConfigElement>& list);
MstProperty readProperty(const JsonValue& row, const std::string& key);
std::vector<IdValuePair> readPairList(const JsonValue& row, const std::string& key);
ParamInfo readGoalParam(const JsonValue& row, const std::string& key);

}  // namespace ConfigReader
