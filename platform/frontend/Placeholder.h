#pragma once
// How a sprite without a picture is shown: a rounded panel in a colour that follows from its path, so
// that frames, icons and buttons with different sprites can be told apart at a glance.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/widgets/Color.h"

namespace engine {

// Same path, same colour, on every run and machine. Mid brightness, so white or black text stays readable.
Color placeholderColor(std::string_view spritePath);

// Coverage (0..255) of a size x size square whose corners are rounded with the given radius, row by row
// from the top. Edges are anti-aliased over one pixel.
std::vector<std::uint8_t> roundedCornerMask(int size, float radius);

}  // namespace engine
