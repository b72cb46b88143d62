/*
 * Turns the game server's JSON answers into typed structs, or updates existing info objects in
 * place. The small readers at the top fetch one field in a given form, and the answer readers
 * build on them. Where an answer carries a code or status, a non-zero value ends the reading
 * early, so a refusal need not carry the other fields. A malformed field that matters ends in a
 * JsonError, while the info objects change only after the whole answer has been read.
 */
#include "online/HttpAnswers.h"

#include <charconv>
#include <optional>

#include "player/AdInfo.h"
#include "player/GameInfo.h"

namespace HttpAnswers {
namespace {

// Being noreturn, it can close a function that returns a value, as at the end of readAnyAsInteger.
[[noreturn]] void refuse(std::string_view key, const std::string& why) {
    throw platform::JsonError("key \"" + std::string(key) + "\": " + why);
}

// Goes through BigInteger so that the range is tested before narrowing: a number that parses but
// does not fit gives no value, just like text that is no number, instead of being cut to a wrong
// one.
std::optional<int32_t> wholeNumber(std::string_view text) {
    std::optional<BigInteger> big = BigInteger::tryParse(text);
    if (!big || !big->fitsInt()) return std::nullopt;
    return static_cast<int32_t>(big->toInt());
}

}  // namespace

int32_t readInteger(const platform::JsonValue& object, std::string_view key) { return object.getInt(key); }

// Returns a reference, not a copy. The callers here copy or parse the text at once, so nothing
// depends on the JSON value living longer.
const std::string& readText(const platform::JsonValue& object, std::string_view key) {
    return object.getString(key);
}

// For numbers sent as text: "12" gives 12, while text that is no whole number in range is refused
// under its key.
int32_t readIntegerInText(const platform::JsonValue& object, std::string_view key) {
    const std::string& text = object.getString(key);
    std::optional<int32_t> n = wholeNumber(text);
    if (!n) refuse(key, "not a whole number");
    return *n;
}

// Takes either form, so 7 and "7" both give 7. Text that fails to parse and values of other kinds
// both reach the refusal at the end.
int32_t readAnyAsInteger(const platform::JsonValue& object, std::string_view key) {
    const platform::JsonValue& v = object[key];
    if (v.isInt()) return v.asInt();
    if (v.isString()) {
        std::optional<int32_t> n = wholeNumber(v.asString());
        if (n) return *n;
    }
    refuse(key, "not a whole number");
}

// More lenient than readIntegerInText: text that does not parse becomes a default BigInteger
// instead of an error, so one odd amount does not cost the player the whole rank list.
BigInteger readAmountInText(const platform::JsonValue& object, std::string_view key) {
    std::optional<BigInteger> big = BigInteger::tryParse(object.getString(key));
    return big ? *big : BigInteger();
}

VersionAnswer readVersion(const platform::JsonValue& answer) {
    VersionAnswer out;
    out.code = readInteger(answer, "code");
    if (out.code != 0) return out;
    out.app_version = readIntegerInText(answer, "app_version");
    out.server_time = readInteger(answer, "server_time");
    out.tap_game_id = readText(answer, "tap_game_id");
    out.tap_game_url = readText(answer, "tap_game_url");
    return out;
}

LoginAnswer readLogin(const platform::JsonValue& answer) {
    LoginAnswer out;
    // The status arrives as text, unlike the numeric code of the other answers. On a non-zero
    // status the token stays empty, and loginStatusText supplies the wording.
    out.status = readIntegerInText(answer, "status");
    if (out.status != 0) return out;
    const platform::JsonValue& data = answer["data"];
    if (!data.isObject()) refuse("data", "not an object");
    out.token = readText(data, "token");
    return out;
}

std::string loginStatusText(int32_t status) {
    switch (status) {
        case 11: return "账号不能为空";
        case 13: return "密码不能为空";
        case 14: return "密码必须大于6位";
        case 21: return "账号已注册/密码错误";
        // Statuses without a wording of their own share the general login failure text.
        default: return "登录失败";
    }
}

int32_t readServerTime(const platform::JsonValue& answer) { return readInteger(answer, "time"); }

void readGameInfo(const platform::JsonValue& answer, GameInfo& info, int32_t& serverTime) {
    // Works on a copy, so a throw at any later field leaves the caller's info untouched, and
    // fields not sent in the answer keep their present values.
    GameInfo next = info;
    next.open_ad = readInteger(answer, "open_ad");
    next.open_ad_ios = readInteger(answer, "open_ad_ios");
    next.topon_app_id = readText(answer, "topon_app_id");
    next.topon_app_key = readText(answer, "topon_app_key");
    next.topon_app_placement = readText(answer, "topon_app_placement");
    next.qq_state = readInteger(answer, "qq_state");
    next.qq_state_ios = readInteger(answer, "qq_state_ios");
    next.qq_url = readText(answer, "qq_url");
    next.is_gm = readInteger(answer, "is_gm");
    next.tapad_percent = readInteger(answer, "tapad_percent");
    next.tap_score_state = readInteger(answer, "tap_score_state");
    next.tap_score_map_id = readInteger(answer, "tap_score_map_id");
    next.ios_active_code = readInteger(answer, "ios_active_code");
    // Read before info is assigned: if it came after, a bad "server_time" would leave new info
    // beside the old time.
    const int32_t time = readInteger(answer, "server_time");
    info = std::move(next);
    serverTime = time;
}

int32_t readAdInfo(const platform::JsonValue& answer, AdInfo& info) {
    const int32_t code = readInteger(answer, "code");
    // Returned with info unchanged; the caller has to look at the result to know whether anything
    // was updated.
    if (code != 0) return code;
    AdInfo next = info;
    // The one field here accepted both as a number and as text.
    next.uid = readAnyAsInteger(answer, "uid");
    next.advertise_count = readInteger(answer, "advertise_count");
    next.watch_time = readInteger(answer, "watch_time");
    next.total_watch_count = readInteger(answer, "total_watch_count");
    next.energy_time = readInteger(answer, "energy_time");
    next.advertise_coin = readInteger(answer, "advertise_coin");
    next.name = readText(answer, "name");
    next.coin = readInteger(answer, "coin");
    next.next_source_time_1 = readInteger(answer, "next_source_time_1");
    next.next_source_time_2 = readInteger(answer, "next_source_time_2");
    next.next_source_time_3 = readInteger(answer, "next_source_time_3");
    next.next_source_time_4 = readInteger(answer, "next_source_time_4");
    next.history_win_count = readInteger(answer, "history_win_count");
    next.history_lose_count = readInteger(answer, "history_lose_count");
    next.buy_hero_count_1 = readInteger(answer, "buy_hero_count_1");
    next.buy_hero_count_2 = readInteger(answer, "buy_hero_count_2");
    next.buy_hero_count_3 = readInteger(answer, "buy_hero_count_3");
    info = std::move(next);
    return code;
}

RankAnswer readRankList(const platform::JsonValue& answer) {
    RankAnswer out;
    out.code = readInteger(answer, "code");
    if (out.code != 0) return out;
    out.self_uid = readIntegerInText(answer, "self_uid");
    out.group_count = readInteger(answer, "group_count");
    out.server_index = readInteger(answer, "server_index");
    const platform::JsonValue& rows = answer["data_array"];
    if (!rows.isArray()) refuse("data_array", "not an array");
    // A longer list is cut to the limit, not refused. Rows past the cut are never looked at,
    // whereas a broken row before it rejects the whole answer.
    const std::size_t n = std::min(rows.size(), kMaxRankRows);
    out.data_array.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const platform::JsonValue& row = rows[i];
        if (!row.isObject()) refuse("data_array", "an element is not an object");
        RankInfo r;
        r.uid = readIntegerInText(row, "uid");
        r.level = readAmountInText(row, "level");
        // From here on several keys differ from the fields they fill: "max_damage" goes to exp,
        // "average_damage" to battle_point, "total_equip" to pass_max_map_id and "artifact_count"
        // to pass_max_map_level. Match by key, not by field name.
        r.exp = readAmountInText(row, "max_damage");
        r.battle_point = readAmountInText(row, "average_damage");
        r.history_kill_monster = readAmountInText(row, "kill_monster");
        r.history_online_time = readAmountInText(row, "online_time");
        r.history_offline_time = readAmountInText(row, "offline_time");
        r.pass_max_map_id = readAmountInText(row, "total_equip");
        r.pass_max_map_level = readAmountInText(row, "artifact_count");
        out.data_array.push_back(std::move(r));
    }
    return out;
}

GiftAnswer readGiftCode(const platform::JsonValue& answer) {
    GiftAnswer out;
    out.code = readInteger(answer, "code");
    // Read before the code is tested, so a refusal has to carry a "key" text too.
    out.key = readText(answer, "key");
    if (out.code != 0) return out;
    // The list is JSON inside a text field, such as "[{\"type\":1,\"model_id\":2,\"count\":3}]",
    // so it is parsed a second time.
    const platform::JsonValue list = platform::parseJson(readText(answer, "reward"));
    if (!list.isArray()) refuse("reward", "not a list");
    // Refused outright and not shortened as the rank list is, since a cut would silently lose
    // rewards. The test comes before the loop, so no entry is read from an oversized list.
    if (list.size() > kMaxRewardEntries) refuse("reward", "too many entries");
    for (const platform::JsonValue& e : list.elements()) {
        if (!e.isObject()) refuse("reward", "an entry is not an object");
        RewardEntry r;
        r.type = readInteger(e, "type");
        r.model_id = readInteger(e, "model_id");
        r.count = readInteger(e, "count");
        // Zero passes; a negative count rejects the whole answer, including the entries already
        // collected, because out is never returned.
        if (r.count < 0) refuse("count", "negative");
        out.reward.push_back(r);
    }
    return out;
}

}  // namespace HttpAnswers
