/*
 * Builds the field list of each game-server call and sends it through a short-lived HttpClient, by
 * way of the get and post helpers. Calls that need the session token read it from DataManager when
 * they are made, so a call made after a login carries the token that login stored. Both callbacks
 * are passed on untouched.
 */
#include "online/HttpModule.h"

#include <utility>

#include "core/GameConst.h"
#include "platform/crypto/Xxtea.h"
#include "platform/device/Device.h"
#include "player/DataManager.h"

namespace {

void get(const char* path, platform::FieldList fields, HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    HttpClient(HttpModule::Url(path), std::move(fields), std::move(onSuccess), std::move(onFailed)).Get();
}

void post(const char* path, platform::FieldList fields, HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    HttpClient(HttpModule::Url(path), std::move(fields), std::move(onSuccess), std::move(onFailed)).Post();
}

// A reference to the stored string; the field lists copy it, so a token that changes while a
// request waits in the queue does not alter that request.
const std::string& token() { return DataManager::Instance().token; }

}  // namespace

// Plain joining with no separator added: the endpoint paths do not begin with a slash, so
// CenterAppPath has to end with one.
std::string HttpModule::Url(const char* path) { return GameConst::Instance().CenterAppPath + path; }

std::string HttpModule::EncryptPassword(const std::string& account, const std::string& password) {
    // The account is part of the key, so login must send the very same account string that was
    // used here, or the key cannot be rebuilt from the request.
    return platform::xxteaEncryptToBase64(password, GameConst::Instance().GameEncryptoKey + account);
}

void HttpModule::checkGameVersion(HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    get(kCheckGame, {{"mac_id", platform::deviceIdentifier()}, {"is_test", "0"}}, std::move(onSuccess),
        std::move(onFailed));
}

void HttpModule::login(const std::string& account, const std::string& password, HttpTextCallback onSuccess,
                       HttpTextCallback onFailed) {
    get(kLogin, {{"account", account}, {"passwd", EncryptPassword(account, password)}}, std::move(onSuccess),
        std::move(onFailed));
}

void HttpModule::getServerTime(HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    get(kGetTime, {{"token", token()}}, std::move(onSuccess), std::move(onFailed));
}

void HttpModule::getGameInfo(HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    post(kGameInfo, {{"token", token()}}, std::move(onSuccess), std::move(onFailed));
}

void HttpModule::getAdInfo(HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    get(kGetAdInfo, {{"token", token()}}, std::move(onSuccess), std::move(onFailed));
}

// From here on the field named "account" carries the session token; login is the one call that
// puts the account name in it.
void HttpModule::watchAdvertise(int adType, HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    get(kAdvertiseWatch, {{"account", token()}, {"ad_type", std::to_string(adType)}}, std::move(onSuccess),
        std::move(onFailed));
}

void HttpModule::uploadCloudSave(const std::string& content, HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    // Upload and download share one endpoint and differ by "type": "2" stores the content, "1"
    // asks for it back. As a POST the save travels in the body and does not lengthen the address.
    post(kCloudSave, {{"account", token()}, {"content", content}, {"type", "2"}}, std::move(onSuccess),
         std::move(onFailed));
}

void HttpModule::getCloudSave(HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    // "content" is sent empty so that the fields and their order match those of an upload.
    post(kCloudSave, {{"account", token()}, {"content", ""}, {"type", "1"}}, std::move(onSuccess),
         std::move(onFailed));
}

// Several keys do not say what they carry: "average_damage" holds battle_point, "max_damage" holds
// exp, "artifact_count" the best map's level and "job" the is_gm value. Renaming a key to fit its
// value would change what the server receives.
platform::FieldList HttpModule::RankReportFields(const std::string& tokenText, const PlyPlayer& p,
                                                 const GameInfo& gameInfo) {
    platform::FieldList f = {
        {"account", tokenText},
        {"level", std::to_string(p.level)},
        {"average_damage", p.battle_point.toString()},
        {"max_damage", p.exp.toString()},
        {"kill_monster", std::to_string(p.history_kill_monster)},
        {"online_time", std::to_string(p.history_online_time)},
        {"offline_time", std::to_string(p.history_offline_time)},
        {"total_equip", std::to_string(p.pass_max_map_id)},
        {"artifact_count", std::to_string(p.pass_max_map_level)},
        {"coin", p.coin.toString()},
        {"diamond", p.diamond.toString()},
        {"job", std::to_string(gameInfo.is_gm)},
        {"max_auto_map_level", "1"},
    };
    // These 14 keys take nothing from the player and go out as "0"; with the 13 above they make up
    // the 27. The spelling "forver" is part of the key that is sent.
    for (const char* key : {"kill_boss", "devil_tower_level", "advertise_count", "is_init_job", "vip_level",
                            "advertise_coin", "magic_coin", "lottery_item", "artifact_upgrade_item", "forver_item_1",
                            "forver_item_2", "forver_item_3", "forver_item_4", "device_id"}) {
        f.emplace_back(key, "0");
    }
    return f;
}

void HttpModule::rankReport(HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    DataManager& data = DataManager::Instance();
    get(kRankReport, RankReportFields(data.token, data.player, data.gameInfo), std::move(onSuccess),
        std::move(onFailed));
}

void HttpModule::rankGet(int type, HttpTextCallback onSuccess, HttpTextCallback onFailed) {
    get(kRankGet, {{"account", token()}, {"type", std::to_string(type)}}, std::move(onSuccess), std::move(onFailed));
}

void HttpModule::activeCode(const std::string& code, int createTime, HttpTextCallback onSuccess,
                            HttpTextCallback onFailed) {
    get(kActiveCode, {{"account", token()}, {"active_code", code}, {"create_time", std::to_string(createTime)}},
        std::move(onSuccess), std::move(onFailed));
}
