#pragma once
// A window state's name as a file or test name: "UIShop [tab 2, lists at the top]" -> "UIShop_tab_2_lists_at_the_top".

#include <cctype>
#include <string>

namespace layoutcheck {

inline std::string fileName(const std::string& stateName) {
    std::string out;
    for (char c : stateName) {
        const bool word = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (word)
            out += c;
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out;
}

}  // namespace layoutcheck
