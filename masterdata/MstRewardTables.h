/*
 * Each class is a plain record with public fields for one table row. A default-made object holds
 * zeros, empty texts and empty lists; the explicit constructor builds a full one from JSON.
 * AfterLoad has the same call shape in all the classes, including the two where it does nothing,
 * so code can treat them alike. Calling it alone refreshes just the columns it reads and leaves
 * the flat ones as they were.
 */
#pragma once
// What the player claims, buys or draws outside the fights: shop, sign-in, online rewards, lottery,
// gold finger, tasks, honours, advert milestones and the global parameter row.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "masterdata/ConfigRecords.h"
#include "platform/json/Json.h"

// One cost and one reward, each flattened from a nested object into a type, an id and a count. The
// nested key is "model_id" in both, while the fields are cost_id and reward_id.
class MstShop {
public:
    int32_t id = 0;
    int32_t order_id = 0;
    int32_t shop_id = 0;
    int32_t buy_limit = 0;
    int32_t cost_type = 0;
    int32_t cost_id = 0;
    // 64 bits wide, as is reward_count, and read with readLong: a price of 5000000000 is above the
    // int32_t limit of 2147483647 and would not fit the other integer fields.
    int64_t cost_count = 0;
    int32_t reward_type = 0;
    int32_t reward_id = 0;
    int64_t reward_count = 0;

    MstShop() = default;
    explicit MstShop(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstSign {
public:
    int32_t id = 0;
    std::string desc;
    // The spelling matches the table's own keys "forver_desc" and "forver_reward"; changing those
    // key strings in the code alone would stop the columns from being found.
    std::string forver_desc;
    std::vector<DropConfigElement> rewardArray;
    std::vector<DropConfigElement> forverRewardArray;

    MstSign() = default;
    explicit MstSign(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstOnlineReward {
public:
    int32_t id = 0;
    int32_t time = 0;
    std::string reward_desc;
    std::vector<DropConfigElement> rewardArray;

    MstOnlineReward() = default;
    explicit MstOnlineReward(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstLottery {
public:
    int32_t id = 0;
    int32_t group = 0;
    int32_t lib_type = 0;
    int32_t item_type = 0;
    int32_t item_id = 0;
    int32_t item_count = 0;
    int32_t quality = 0;
    // Empty in a default-made object; a record built from a row has all ten keys, in ascending
    // order.
    std::map<int32_t, int32_t> weight_array;  // lottery level 1..10 -> weight

    MstLottery() = default;
    explicit MstLottery(const platform::JsonValue& row);
    // The constructor has already read all the columns, so a second call with another row changes
    // nothing.
    void AfterLoad(const platform::JsonValue&) {}
};

class MstLotteryLevel {
public:
    int32_t id = 0;
    int32_t need_count = 0;

    MstLotteryLevel() = default;
    explicit MstLotteryLevel(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue&) {}
};

class MstGoldFinger {
public:
    int32_t id = 0;
    std::string name;
    std::string path;
    int32_t cost_item_id = 0;
    int32_t cost_count = 0;
    int32_t cost_coin = 0;
    std::string reward_desc;
    std::vector<DropConfigElement> rewardArray;

    MstGoldFinger() = default;
    explicit MstGoldFinger(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstTask {
public:
    int32_t id = 0;
    int32_t task_type = 0;
    int32_t order_id = 0;
    std::string name;
    std::string tips;
    int32_t finish_type = 0;
    std::vector<DropConfigElement> rewardArray;
    // Read by AfterLoad from the "param" column through readGoalParam, the same way as in
    // MstHonor.
    ParamInfo param;

    MstTask() = default;
    explicit MstTask(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstHonor {
public:
    int32_t id = 0;
    int32_t order_id = 0;
    std::string name;
    std::string tips;
    int32_t finish_type = 0;
    ParamInfo param;
    int32_t property_type = 0;
    int32_t property_id = 0;
    int32_t property_value = 0;

    MstHonor() = default;
    explicit MstHonor(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstAccumulativeAdvertise {
public:
    int32_t id = 0;
    int32_t need_count = 0;
    std::string desc;
    std::vector<DropConfigElement> rewardArray;

    MstAccumulativeAdvertise() = default;
    explicit MstAccumulativeAdvertise(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};

class MstParam {
public:
    int32_t id = 0;
    std::vector<DropConfigElement> first_reward;

    MstParam() = default;
    explicit MstParam(const platform::JsonValue& row);
    void AfterLoad(const platform::JsonValue& row);
};
