/*
 * Runs a GameServer inside the test process, with its data in a temporary folder, and sends it
 * requests through an httplib client. SetUp makes the folder and calls startServer, which starts
 * the server before creating the client, because the client needs its port. Field pairs pass
 * through encode into a URL or form body, and body turns the answer into Json for loginAnswer and
 * login. The folder stays the same when a test calls startServer again, so the new server opens
 * the same directory; TearDown removes it last.
 */
#pragma once
// A real server on a loopback port in a fresh folder, and a plain HTTP client speaking to it the way the game does.

#include "platform/crypto/Xxtea.h"
#include "server/GameServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace servertest {

using Json = nlohmann::ordered_json;
using Pairs = std::vector<std::pair<std::string, std::string>>;

inline constexpr const char* kLoginKey = "5f2b9c0d7e6a4b1c8d3e2f1a0b9c8d7e";
inline constexpr const char* kPrefix = "/gameapi/app2/vornakel/";

// Every byte but letters, digits and "-._~" escaped, as the game sends its fields.
inline std::string encode(std::string_view text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // Taken as unsigned because a plain char may be negative for bytes above 127, and c >> 4 would
    // then index outside hex.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            // High four bits first: '+' is 0x2B, so it becomes "%2B". Left bare, a '+' in a form
            // field is commonly read back as a space.
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Keeps the order and any duplicates of the pairs and ends each with '&': {a, 1}, {b, x y} gives
// "a=1&b=x%20y&".
inline std::string query(const Pairs& fields) {
    std::string out;
    for (const auto& [k, v] : fields) out += encode(k) + "=" + encode(v) + "&";
    return out;
}

inline server::ServerOptions options(const std::filesystem::path& dir, const std::filesystem::path& switches = {},
                                     const std::string& loginKey = {}) {
    server::ServerOptions o;
    o.dataDir = dir;
    o.switchesFile = switches;
    o.loginKeyPrefix = loginKey;
    return o;
}

inline server::ServerControls delayed(int ms) {
    server::ServerControls c;
    c.delayMs = ms;
    return c;
}

inline server::ServerControls failing(int count, int status = 500) {
    server::ServerControls c;
    c.failNext = count;
    c.failStatus = status;
    return c;
}

inline server::ServerControls garbling(int count) {
    server::ServerControls c;
    c.garbleNext = count;
    return c;
}

inline std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vk-server-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real folder
    // afterwards. EXPECT is used since ASSERT can't return from a function with a result.
    char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    return pattern;
}

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = freshFolder();
        startServer();
    }
    void TearDown() override {
        // The client goes before the server it is connected to, and the server before its folder
        // is deleted. With the error_code overload, a failed removal doesn't throw.
        client.reset();
        srv.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Starts (again) on the same folder; `change` adjusts the options first.
    void startServer(const std::function<void(server::ServerOptions&)>& change = {}) {
        // Both are dropped first because assigning a new make_unique result would build the second
        // server while the first still held dir.
        client.reset();
        srv.reset();
        // passwd() encrypts with this same prefix, so the two must stay equal. `change` runs
        // afterwards, so its settings win.
        server::ServerOptions o = options(dir, {}, kLoginKey);
        if (change) change(o);
        srv = std::make_unique<server::GameServer>(o);
        std::string error;
        // On failure this leaves only startServer, with client still null. In SetUp that makes
        // GoogleTest skip the test body; a test restarting the server has to check for it itself.
        ASSERT_TRUE(srv->start(&error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", srv->port());
        // Twenty seconds; a delay set on the server has to stay below this for an answer to
        // arrive.
        client->set_read_timeout(20, 0);
        client->set_url_encode(false);  // the fields are escaped here, byte for byte
    }

    httplib::Result get(const std::string& path, const Pairs& fields) {
        return client->Get((kPrefix + path + "?" + query(fields)).c_str());
    }
    // Sends the query untouched, for input that encode would never produce, such as broken
    // escapes.
    httplib::Result getRaw(const std::string& path, const std::string& rawQuery) {
        return client->Get((kPrefix + path + "?" + rawQuery).c_str());
    }
    httplib::Result post(const std::string& path, const Pairs& fields) {
        std::string body;
        // The separator goes before each pair except the first, so unlike query() this leaves no
        // trailing '&'.
        for (const auto& [k, v] : fields) body += (body.empty() ? "" : "&") + encode(k) + "=" + encode(v);
        return client->Post((kPrefix + path).c_str(), body, "application/x-www-form-urlencoded");
    }

    static Json body(const httplib::Result& r) {
        EXPECT_TRUE(r) << "no answer";
        // A Result without a response must not be dereferenced, so a null Json is returned. A
        // wrong status is only recorded and the text is still parsed.
        if (!r) return Json();
        EXPECT_EQ(r->status, 200) << r->body;
        return Json::parse(r->body);
    }

    std::string passwd(const std::string& account, const std::string& password) const {
        // The account is part of the key, so one password encrypts differently for two accounts.
        return platform::xxteaEncryptToBase64(password, std::string(kLoginKey) + account);
    }

    Json loginAnswer(const std::string& account, const std::string& password) {
        return body(get("account/user/login/", {{"account", account}, {"passwd", passwd(account, password)}}));
    }

    std::string login(const std::string& account, const std::string& password = "123456") {
        Json answer = loginAnswer(account, password);
        // The status is compared as text; a missing one reads as "" and fails the check.
        EXPECT_EQ(answer.value("status", ""), "0");
        return answer.contains("data") ? answer["data"].value("token", "") : "";
    }

    // The game's 27-field report with the amounts that matter here.
    Pairs report(const std::string& token, const std::string& battlePoint, const std::string& level = "10",
                 const std::string& mapId = "3", const std::string& mapLevel = "7") {
        // Some values travel under other names: the token as account, battlePoint as
        // average_damage, mapId as total_equip and mapLevel as artifact_count. These 13 fields and
        // the 14 zeros below make up the 27.
        Pairs p = {{"account", token},       {"level", level},          {"average_damage", battlePoint},
                   {"max_damage", "500"},     {"kill_monster", "42"},    {"online_time", "3600"},
                   {"offline_time", "60"},    {"total_equip", mapId},    {"artifact_count", mapLevel},
                   {"coin", "1000"},          {"diamond", "20"},         {"job", "0"},
                   {"max_auto_map_level", "1"}};
        for (const char* key : {"kill_boss", "devil_tower_level", "advertise_count", "is_init_job", "vip_level",
                                "advertise_coin", "magic_coin", "lottery_item", "artifact_upgrade_item",
                                "forver_item_1", "forver_item_2", "forver_item_3", "forver_item_4", "device_id"}) {
            p.emplace_back(key, "0");
        }
        return p;
    }

    // Declared so that destruction in reverse order also ends the client first, then the server.
    std::filesystem::path dir;
    std::unique_ptr<server::GameServer> srv;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace servertest
