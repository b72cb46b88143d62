#pragma once
// Inline colour markup of texts: "<color=#RRGGBB>..</color>" and "<color=#RRGGBBAA>..</color>", nestable.
//
// Only matched pairs are markup. An opening tag without its closing tag, a closing tag without an
// opening one, or a tag with a bad colour is shown as plain text, the way it was written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // nullopt: the widget's own colour
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Runs in reading order; neighbouring runs never share a colour; no run is empty.
std::vector<TextRun> parseRichText(std::string_view text);
// The text as shown: markup removed, everything else kept.
std::string stripRichText(std::string_view text);

}  // namespace engine
