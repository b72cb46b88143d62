/*
 * Decides whether one dotted version is newer than another by splitting both texts and comparing
 * their first three parts as numbers.
 */
#include "core/BuildUtils.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "platform/engine/Debug.h"

namespace {

// Keeps empty parts: "1..2" gives "1", "" and "2", and an empty text gives one empty part.
std::vector<std::string> splitDots(const std::string& text) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return parts;
}

// A whole number with optional surrounding blanks and sign; anything else throws.
int parseWhole(const std::string& part) {
    std::string::size_type b = part.find_first_not_of(" \t");
    std::string::size_type e = part.find_last_not_of(" \t");
    if (b == std::string::npos) throw std::invalid_argument("Input string was not in a correct format.");
    std::string t = part.substr(b, e - b + 1);
    // from_chars accepts a minus sign but not a plus, so the plus is removed first.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec == std::errc::result_out_of_range) throw std::overflow_error("Value was either too large or too small for an Int32.");
    // The end check rejects trailing characters, as in "3b".
    if (ec != std::errc() || ptr != t.data() + t.size() || t.empty())
        throw std::invalid_argument("Input string was not in a correct format.");
    return value;
}

}  // namespace

// True when target is strictly newer than source; equal versions give false. Fewer than three
// parts give false without a log entry, and parts after the third are ignored.
bool BuildUtils::CheckIsNewVersion(const std::string& source, const std::string& target) {
    const auto s = splitDots(source);
    const auto t = splitDots(target);
    if (s.size() < 3 || t.size() < 3) return false;
    try {
        // All six numbers are parsed before any comparison, so a malformed patch part is logged
        // even when the major parts differ.
        const int sMajor = parseWhole(s[0]), sMinor = parseWhole(s[1]), sPatch = parseWhole(s[2]);
        const int tMajor = parseWhole(t[0]), tMinor = parseWhole(t[1]), tPatch = parseWhole(t[2]);
        // The first differing part decides. Numbers matter here: from 1.9.0 to 1.10.0, 10 > 9
        // gives true, where comparing text would not.
        if (tMajor != sMajor) return tMajor > sMajor;
        if (tMinor != sMinor) return tMinor > sMinor;
        return tPatch > sPatch;
    } catch (const std::exception& e) {
        engine::Debug::LogError("parse version error. clientversion: " + source + " serverversion: " + target + "\n " +
                                e.what() + "\n");
        return false;
    }
}
