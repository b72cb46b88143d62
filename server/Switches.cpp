/*
 * Reads the server's switches from JSON text and writes the default text for a first start.
 * loadSwitchesFile creates the file when it is absent, then passes its content to parseSwitches,
 * which starts from the member defaults and overlays the keys it finds through readString, readInt
 * and readBool. Gift codes go through readGiftCode one at a time. findGiftCode serves both the
 * lookup of a typed code and the duplicate check while parsing, so both agree on which keys are
 * equal.
 */
#include "server/Switches.h"

#include "server/Text.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace server {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// An absent key leaves target untouched, which is how the defaults survive. A key that is present
// with null is not absent: it fails the kind check and throws.
void readString(const Json& object, const char* key, std::string& target) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_string()) throw SwitchesError(std::string("switch \"") + key + "\" must be a text");
    target = it->get<std::string>();
}

// The parser stores non-negative whole numbers as unsigned, so that form is tested first:
// 18446744073709551615 read as a signed 64-bit value would turn into -1 and pass. 2147483647 fits,
// 2147483648 does not, and 2.0 is refused because it is stored as a floating-point number.
bool fitsInt32(const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!value.is_number_integer()) return false;
    auto v = value.get<std::int64_t>();
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

void readInt(const Json& object, const char* key, std::int32_t& target) {
    auto it = object.find(key);
    if (it == object.end()) return;
    // The range test has to come before get, which narrows without complaint: 4294967297 would
    // arrive as 1.
    if (!fitsInt32(*it)) throw SwitchesError(std::string("switch \"") + key + "\" must be a 32-bit whole number");
    target = it->get<std::int32_t>();
}

void readBool(const Json& object, const char* key, bool& target) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_boolean()) throw SwitchesError(std::string("switch \"") + key + "\" must be true or false");
    target = it->get<bool>();
}

// Errors name a code by its place in the list: the keys themselves are worth something.
GiftCode readGiftCode(const Json& entry, std::size_t index) {
    // index counts from zero and the message from one, so index 0 is reported as "gift code 1".
    const std::string where = "gift code " + std::to_string(index + 1);
    if (!entry.is_object()) throw SwitchesError(where + " must be an object");
    GiftCode code;
    readString(entry, "key", code.key);
    // trimBlanks returns a view into code.key itself, so a separate string is built before the
    // assignment overwrites those bytes. A key made of blanks alone becomes empty here and is
    // refused below.
    code.key = std::string(trimBlanks(code.key));
    if (code.key.empty()) throw SwitchesError(where + " has no \"key\"");
    auto reward = entry.find("reward");
    if (reward == entry.end() || !reward->is_array()) throw SwitchesError(where + " needs a \"reward\" array");
    // The reward is rebuilt field by field instead of copied, which drops unknown fields and fixes
    // the order type, model_id, count. An empty array is accepted and gives "[]".
    OrderedJson out = OrderedJson::array();
    for (const auto& item : *reward) {
        if (!item.is_object()) throw SwitchesError(where + ": reward entries are objects");
        OrderedJson element = OrderedJson::object();
        for (const char* name : {"type", "model_id"}) {
            auto it = item.find(name);
            if (it == item.end() || !fitsInt32(*it)) {
                throw SwitchesError(where + ": \"" + name + "\" must be a 32-bit whole number");
            }
            element[name] = it->get<std::int32_t>();
        }
        auto count = item.find("count");
        if (count == item.end() || !count->is_number_integer()) {
            throw SwitchesError(where + ": \"count\" must be a whole number");
        }
        // The JSON number is copied as it is, since count is not held to 32 bits like the other
        // two: 5000000000 keeps its digits.
        element["count"] = *count;
        out.push_back(std::move(element));
    }
    code.rewardText = out.dump();
    return code;
}

}  // namespace

// The result points into the caller's text and lives no longer than it does. For "  AB \r\n" first
// is 2 and last is 3, so two characters from position 2 remain.
std::string_view trimBlanks(std::string_view text) {
    const char* blanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(blanks);
    // Text that is empty or all blanks has no first position, and substr would throw on npos.
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// Only the typed text is trimmed here, because readGiftCode already trimmed the stored keys. The
// pointer leads into gift_codes and is invalid once that vector grows or goes away; null means no
// code matches.
const GiftCode* Switches::findGiftCode(std::string_view typed) const {
    typed = trimBlanks(typed);
    for (const auto& code : gift_codes) {
        if (sameIgnoringCase(code.key, typed)) return &code;
    }
    return nullptr;
}

// ordered_json keeps the order of insertion. The names have to match those parseSwitches reads, or
// a written default would not come back as the same switch.
OrderedJson gameInfoJson(const GameInfoSwitches& g) {
    return {{"open_ad", g.open_ad},
            {"open_ad_ios", g.open_ad_ios},
            {"topon_app_id", g.topon_app_id},
            {"topon_app_key", g.topon_app_key},
            {"topon_app_placement", g.topon_app_placement},
            {"qq_state", g.qq_state},
            {"qq_state_ios", g.qq_state_ios},
            {"qq_url", g.qq_url},
            {"is_gm", g.is_gm},
            {"tapad_percent", g.tapad_percent},
            {"tap_score_state", g.tap_score_state},
            {"tap_score_map_id", g.tap_score_map_id},
            {"ios_active_code", g.ios_active_code}};
}

Switches parseSwitches(std::string_view jsonText) {
    Json root;
    try {
        root = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        // The library's own message can quote the input near the fault, which may be a gift key,
        // so only the byte position is passed on.
        throw SwitchesError("switches are not valid JSON (at byte " + std::to_string(e.byte) + ")");
    }
    if (!root.is_object()) throw SwitchesError("switches must be a JSON object");
    Switches s;
    readString(root, "app_version", s.app_version);
    readString(root, "tap_game_id", s.tap_game_id);
    readString(root, "tap_game_url", s.tap_game_url);
    // A partial game_info is fine: each field it leaves out keeps its default.
    if (auto info = root.find("game_info"); info != root.end()) {
        if (!info->is_object()) throw SwitchesError("switch \"game_info\" must be an object");
        auto& g = s.game_info;
        readInt(*info, "open_ad", g.open_ad);
        readInt(*info, "open_ad_ios", g.open_ad_ios);
        readString(*info, "topon_app_id", g.topon_app_id);
        readString(*info, "topon_app_key", g.topon_app_key);
        readString(*info, "topon_app_placement", g.topon_app_placement);
        readInt(*info, "qq_state", g.qq_state);
        readInt(*info, "qq_state_ios", g.qq_state_ios);
        readString(*info, "qq_url", g.qq_url);
        readInt(*info, "is_gm", g.is_gm);
        readInt(*info, "tapad_percent", g.tapad_percent);
        readInt(*info, "tap_score_state", g.tap_score_state);
        readInt(*info, "tap_score_map_id", g.tap_score_map_id);
        readInt(*info, "ios_active_code", g.ios_active_code);
    }
    readBool(root, "rank_open", s.rank_open);
    readInt(root, "rank_limit", s.rank_limit);
    if (s.rank_limit < 0) throw SwitchesError("switch \"rank_limit\" must not be negative");
    readInt(root, "server_index", s.server_index);
    readString(root, "login_key", s.login_key);
    if (auto codes = root.find("gift_codes"); codes != root.end()) {
        if (!codes->is_array()) throw SwitchesError("switch \"gift_codes\" must be an array");
        for (std::size_t i = 0; i < codes->size(); ++i) {
            // The check runs before the code is added, so a code is compared with the earlier ones
            // only. "abc" followed by " ABC " is reported as gift code 2.
            GiftCode code = readGiftCode((*codes)[i], i);
            if (s.findGiftCode(code.key) != nullptr) {
                throw SwitchesError("gift code " + std::to_string(i + 1) + " repeats an earlier key");
            }
            s.gift_codes.push_back(std::move(code));
        }
    }
    return s;
}

// The values come from a default-constructed Switches, so the file and the member defaults cannot
// drift apart. Gift codes differ: the member default is an empty list, while the written file
// carries one sample code.
std::string defaultSwitchesText() {
    Switches d;
    OrderedJson root = {
        {"app_version", d.app_version},
        {"tap_game_id", d.tap_game_id},
        {"tap_game_url", d.tap_game_url},
        {"game_info", gameInfoJson(d.game_info)},
        {"rank_open", d.rank_open},
        {"rank_limit", d.rank_limit},
        {"server_index", d.server_index},
        {"login_key", d.login_key},
        {"gift_codes",
         OrderedJson::array({{{"key", "VORNAKEL"},
                              {"reward", OrderedJson::array({{{"type", 1}, {"model_id", 6000}, {"count", 100}},
                                                             {{"type", 1}, {"model_id", 6001}, {"count", 10000}}})}}})},
    };
    return root.dump(2) + "\n";
}

Switches loadSwitchesFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        // An error here is not examined, because a folder that could not be made shows up when the
        // stream below fails to write.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        std::filesystem::path temp = file;
        // The text goes to a neighbouring name first and is renamed when complete, so an
        // interrupted write leaves no partial file under the real name. The inner block closes the
        // stream before the rename.
        temp += ".new";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << defaultSwitchesText();
            if (!out.flush()) throw SwitchesError("cannot write the default switches file " + file.string());
        }
        std::filesystem::rename(temp, file, ec);
        if (ec) throw SwitchesError("cannot write the default switches file " + file.string());
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SwitchesError("cannot read the switches file " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // parseSwitches knows nothing of files, so the path is put in front of its message here.
    try {
        return parseSwitches(text.str());
    } catch (const SwitchesError& e) {
        throw SwitchesError(file.string() + ": " + e.what());
    }
}

}  // namespace server
