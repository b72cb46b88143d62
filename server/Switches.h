#pragma once
// The game switches and gift codes the server answers with, read from a JSON file (format in README.md).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace server {

class SwitchesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GiftCode {
    std::string key;         // the code as the server records it
    std::string rewardText;  // compact JSON array of {"type","model_id","count"}
};

struct GameInfoSwitches {
    std::int32_t open_ad = 1;
    std::int32_t open_ad_ios = 0;
    std::string topon_app_id = "vornakel-app";
    std::string topon_app_key = "vornakel-key";
    std::string topon_app_placement = "vornakel-reward";
    std::int32_t qq_state = 0;
    std::int32_t qq_state_ios = 0;
    std::string qq_url;
    std::int32_t is_gm = 0;
    std::int32_t tapad_percent = 0;
    std::int32_t tap_score_state = 0;
    std::int32_t tap_score_map_id = 0;
    std::int32_t ios_active_code = 0;
};

struct Switches {
    std::string app_version = "1";
    std::string tap_game_id = "735102";
    std::string tap_game_url = "https://store.vornakel.example/app/735102";
    GameInfoSwitches game_info;
    bool rank_open = true;
    std::int32_t rank_limit = 1000;
    std::int32_t server_index = 1;
    // Key prefix the game enciphers login passwords with; empty keeps the enciphered text as the credential.
    std::string login_key;
    std::vector<GiftCode> gift_codes;

    // The gift code a typed code names: blanks around it are dropped and letter case is ignored.
    const GiftCode* findGiftCode(std::string_view typed) const;
};

// Reads switches from JSON text. Absent keys keep their defaults; a key of the wrong kind, a gift code without
// a key or with a malformed reward, or two codes that differ only in case is an error.
// The game switches as the gameinfo answer and the switches file both write them, in that order.
nlohmann::ordered_json gameInfoJson(const GameInfoSwitches& g);

Switches parseSwitches(std::string_view jsonText);

// The default switches file, as written on first start.
std::string defaultSwitchesText();

// Reads the file, first writing the default one when it does not exist. Throws SwitchesError.
Switches loadSwitchesFile(const std::filesystem::path& file);

// Drops blanks around a typed code.
std::string_view trimBlanks(std::string_view text);

}  // namespace server
