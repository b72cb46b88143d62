/*
 * Turns one JSON row of a reward table into a typed record. The constructors read the flat columns
 * first and then, where a row has nested, list or goal columns, hand the same row to AfterLoad,
 * which fills in the rest. MstLottery and MstLotteryLevel are complete once constructed. A
 * ConfigFieldError thrown while reading leaves the constructor, so a broken row never yields a
 * half-read record.
 */
#include "masterdata/MstRewardTables.h"

#include "masterdata/ConfigReader.h"

using namespace ConfigReader;

// The cost and reward fields still hold their zero defaults when the body starts; AfterLoad fills
// them from the two nested objects.
MstShop::MstShop(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      order_id(readInt(row, "order_id")),
      shop_id(readInt(row, "shop_id")),
      buy_limit(readInt(row, "buy_limit")) {
    AfterLoad(row);
}

void MstShop::AfterLoad(const platform::JsonValue& row) {
    // Fetched outside the try, so an error from member itself goes up as it is. Only errors from
    // the fields inside the object are rethrown through under, which ties a bare name such as
    // "count" to "cost" and not to "reward".
    const platform::JsonValue& cost = member(row, "cost");
    try {
        cost_type = readInt(cost, "type");
        cost_id = readInt(cost, "model_id");
        cost_count = readLong(cost, "count");
    } catch (const ConfigFieldError& e) {
        throw e.under("cost");
    }
    const platform::JsonValue& reward = member(row, "reward");
    try {
        reward_type = readInt(reward, "type");
        reward_id = readInt(reward, "model_id");
        reward_count = readLong(reward, "count");
    } catch (const ConfigFieldError& e) {
        throw e.under("reward");
    }
}

MstSign::MstSign(const platform::JsonValue& row)
    : id(readInt(row, "id")), desc(readString(row, "desc")), forver_desc(readString(row, "forver_desc")) {
    AfterLoad(row);
}

void MstSign::AfterLoad(const platform::JsonValue& row) {
    // AfterLoad is public and may run again on a filled record; emptying both lists first keeps
    // entries of an earlier row from surviving.
    rewardArray.clear();
    forverRewardArray.clear();
    readRewardList(row, "reward", rewardArray);
    readRewardList(row, "forver_reward", forverRewardArray);
}

MstOnlineReward::MstOnlineReward(const platform::JsonValue& row)
    : id(readInt(row, "id")), time(readInt(row, "time")), reward_desc(readString(row, "reward_desc")) {
    AfterLoad(row);
}

void MstOnlineReward::AfterLoad(const platform::JsonValue& row) {
    rewardArray.clear();
    readRewardList(row, "reward_array", rewardArray);
}

MstLottery::MstLottery(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      group(readInt(row, "group")),
      lib_type(readInt(row, "lib_type")),
      item_type(readInt(row, "item_type")),
      item_id(readInt(row, "item_id")),
      item_count(readInt(row, "item_count")),
      quality(readInt(row, "quality")) {
    // The ten weights come from separate columns, and the number in the column name is also the
    // map key: level 3 reads "weight3" into weight_array[3]. There is no entry for level 0.
    for (int32_t level = 1; level <= 10; ++level) weight_array[level] = readInt(row, "weight" + std::to_string(level));
}

MstLotteryLevel::MstLotteryLevel(const platform::JsonValue& row)
    : id(readInt(row, "id")), need_count(readInt(row, "need_count")) {}

MstGoldFinger::MstGoldFinger(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      name(readString(row, "name")),
      path(readString(row, "path")),
      cost_item_id(readInt(row, "cost_item_id")),
      cost_count(readInt(row, "cost_count")),
      cost_coin(readInt(row, "cost_coin")),
      reward_desc(readString(row, "reward_desc")) {
    AfterLoad(row);
}

void MstGoldFinger::AfterLoad(const platform::JsonValue& row) {
    rewardArray.clear();
    // Unlike the other reward lists here, this column goes through readRandomGroup, though the
    // result is the same kind of element list.
    readRandomGroup(row, "random_reward_array", rewardArray);
}

MstTask::MstTask(const platform::JsonValue& row)
    : id(readInt(row, "id")),
      task_type(readInt(row, "task_type")),
      order_id(readInt(row, "order_id")),
      name(readString(row, "name")),
      tips(readString(row, "tips")),
      finish_type(readInt(row, "finish_type")) {
    AfterLoad(row);
}

void MstTask::AfterLoad(const platform::JsonValue& row) {
    rewardArray.clear();
    readRewardList(row, "reward", rewardArray);
    param = readGoalParam(row, "param");
}

// Assigns in the body instead of an initialiser list, so each field briefly holds its default from
// the header. The statement order decides which of several bad columns is met first.
MstHonor::MstHonor(const platform::JsonValue& row) {
    id = readInt(row, "id");
    order_id = readInt(row, "order_id");
    name = readString(row, "name");
    tips = readString(row, "tips");
    finish_type = readInt(row, "finish_type");
    property_type = readInt(row, "property_type");
    property_id = readInt(row, "property_id");
    property_value = readInt(row, "property_value");
    AfterLoad(row);
}

void MstHonor::AfterLoad(const platform::JsonValue& row) { param = readGoalParam(row, "param"); }

MstAccumulativeAdvertise::MstAccumulativeAdvertise(const platform::JsonValue& row) {
    id = readInt(row, "id");
    desc = readString(row, "desc");
    need_count = readInt(row, "need_count");
    AfterLoad(row);
}

void MstAccumulativeAdvertise::AfterLoad(const platform::JsonValue& row) {
    rewardArray.clear();
    readRewardList(row, "reward", rewardArray);
}

MstParam::MstParam(const platform::JsonValue& row) : id(readInt(row, "id")) { AfterLoad(row); }

void MstParam::AfterLoad(const platform::JsonValue& row) {
    first_reward.clear();
    readRewardList(row, "first_reward", first_reward);
}
