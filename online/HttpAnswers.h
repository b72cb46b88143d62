#pragma once
// Strict readers of the game server's answers. Each reads every key it needs with its kind:
//   integer         a JSON integer that fits in 32 bits
//   text            a JSON string
//   integer in text a JSON string holding a whole number
//   any as integer  any JSON value, its text parsed as a whole number
//   amount in text  a JSON string holding a whole number of any size; 0 when it holds none
// A missing key or a value of another kind throws platform::JsonError naming the key, which fails the
// answer handler. Nothing reaches the target until the whole answer has been read: a failed read leaves
// the target exactly as it was.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "online/RankInfo.h"
#include "platform/json/Json.h"

class AdInfo;
class GameInfo;

namespace HttpAnswers {

// Field readers, usable by any handler.
int32_t readInteger(const platform::JsonValue& object, std::string_view key);
const std::string& readText(const platform::JsonValue& object, std::string_view key);
int32_t readIntegerInText(const platform::JsonValue& object, std::string_view key);
int32_t readAnyAsInteger(const platform::JsonValue& object, std::string_view key);
BigInteger readAmountInText(const platform::JsonValue& object, std::string_view key);

// checkgame
struct VersionAnswer {
    int32_t code = 0;
    int32_t app_version = 0;  // read on code 0 only, as the rest
    int32_t server_time = 0;
    std::string tap_game_id;
    std::string tap_game_url;
};
VersionAnswer readVersion(const platform::JsonValue& answer);

// login: the status; on 0 the token the server issued.
struct LoginAnswer {
    int32_t status = 0;
    std::string token;
};
LoginAnswer readLogin(const platform::JsonValue& answer);
// The refusal text shown for a login status other than 0.
std::string loginStatusText(int32_t status);

// gettime
int32_t readServerTime(const platform::JsonValue& answer);

// gameinfo: the switches into `info` (its store identifiers untouched) and the clock base.
void readGameInfo(const platform::JsonValue& answer, GameInfo& info, int32_t& serverTime);

// getAdInfo: the code; on 0 the account into `info`. A non-zero code leaves `info` as it was.
int32_t readAdInfo(const platform::JsonValue& answer, AdInfo& info);

// rankget
struct RankAnswer {
    int32_t code = 0;  // non-zero: the ranking is closed and nothing else is read
    int32_t self_uid = 0;
    int32_t group_count = 0;
    int32_t server_index = 0;
    std::vector<RankInfo> data_array;
};
// More rows than this are not read: the list makes one cell per row.
inline constexpr std::size_t kMaxRankRows = 1000;
RankAnswer readRankList(const platform::JsonValue& answer);

// activecode
struct RewardEntry {
    int32_t type = 0;
    int32_t model_id = 0;
    int32_t count = 0;
};
struct GiftAnswer {
    int32_t code = 0;
    std::string key;
    std::vector<RewardEntry> reward;  // code 0 only
};
// A reward list longer than this, or a negative count, refuses the whole answer.
inline constexpr std::size_t kMaxRewardEntries = 64;
GiftAnswer readGiftCode(const platform::JsonValue& answer);

}  // namespace HttpAnswers
