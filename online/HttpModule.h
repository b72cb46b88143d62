#pragma once
// One call per game-server endpoint. Each builds its fields in the server's fixed order and sends them
// through the transport with the caller's two callbacks; the answers are read by the callers, with the
// readers of HttpAnswers.h.

#include <string>

#include "online/HttpClient.h"
#include "platform/http/WebRequest.h"

class GameInfo;
class PlyPlayer;

class HttpModule {
public:
    // Endpoint paths under the application prefix.
    static constexpr const char* kCheckGame = "api/app_version/checkgame/";
    static constexpr const char* kLogin = "account/user/login/";
    static constexpr const char* kGetTime = "api/statistic/gettime/";
    static constexpr const char* kGameInfo = "api/statistic/gameinfo/";
    static constexpr const char* kGetAdInfo = "api/statistic/getAdInfo/";
    static constexpr const char* kAdvertiseWatch = "api/statistic/advertise_watch/";
    static constexpr const char* kCloudSave = "api/statistic/cloudsave/";
    static constexpr const char* kRankReport = "api/statistic/rankreport/";
    static constexpr const char* kRankGet = "api/statistic/rankget/";
    static constexpr const char* kActiveCode = "api/statistic/activecode/";

    static void checkGameVersion(HttpTextCallback onSuccess, HttpTextCallback onFailed);
    static void login(const std::string& account, const std::string& password, HttpTextCallback onSuccess,
                      HttpTextCallback onFailed);
    static void getServerTime(HttpTextCallback onSuccess, HttpTextCallback onFailed);
    static void getGameInfo(HttpTextCallback onSuccess, HttpTextCallback onFailed);
    static void getAdInfo(HttpTextCallback onSuccess, HttpTextCallback onFailed);
    static void watchAdvertise(int adType, HttpTextCallback onSuccess, HttpTextCallback onFailed);
    static void uploadCloudSave(const std::string& content, HttpTextCallback onSuccess, HttpTextCallback onFailed);
    static void getCloudSave(HttpTextCallback onSuccess, HttpTextCallback onFailed);
    static void rankReport(HttpTextCallback onSuccess, HttpTextCallback onFailed);
    static void rankGet(int type, HttpTextCallback onSuccess, HttpTextCallback onFailed);
    static void activeCode(const std::string& code, int createTime, HttpTextCallback onSuccess,
                           HttpTextCallback onFailed);

    // The full address of an endpoint path.
    static std::string Url(const char* path);
    // The login's "passwd": the password enciphered under the key prefix setting followed by the account.
    static std::string EncryptPassword(const std::string& account, const std::string& password);
    // The ranking report's 27 fields for this player. "total_equip" carries the best map's id, which is
    // what the ranking list reads back from it.
    static platform::FieldList RankReportFields(const std::string& token, const PlyPlayer& player,
                                                const GameInfo& gameInfo);
};
