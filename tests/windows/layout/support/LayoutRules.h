#pragma once
// What a person sees of a window, checked by geometry: only what the front end draws counts (active,
// enabled, alpha above 0, texts non-empty after markup, not wholly clipped by a mask, not wholly outside
// the canvas). Text ink is measured with the front end's own line breaking at scale 1.
//
// Rules, each failure naming the window, the path below it, the rule and the numbers:
//   mask      a text's ink lies inside its mask's clip across the scroll axis (both axes outside lists)
//   cell      a list text's ink lies inside its cell along the scroll axis
//   overlap   no two texts of one window overlap (floating combat texts are exempt)
//   contrast  an enabled text stands out from the pixels drawn behind it: 4.5:1, or 3:1 at 24 px and up
//   canvas    nothing is drawn outside the 720 x 1280 canvas

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/frontend/TextRenderer.h"

namespace layoutcheck {

// The canvas as drawn with every text hidden: 720 x 1280 pixels 0xRRGGBB, row 0 at the top.
struct Backdrop {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int canvasX, int canvasY) const;  // canvas coordinates, y up; clamped to the canvas
};

struct Failure {
    std::string path;  // below the window's root
    std::string rule;
    std::string detail;
};

// Checks the window's drawn widgets. backdrop may be null: the contrast rule is then skipped.
std::vector<Failure> checkWindow(engine::Engine& engine, engine::GameObject& window, engine::TextRenderer& measurer,
                                 const Backdrop* backdrop);

// "UIBlood [list at its bottom]: ContentRoot/...: mask: ink x -20..110 outside the clip x 70..650"
std::string describe(const std::string& window, const std::string& state, const Failure& failure);

// The WCAG contrast ratio of two colours 0xRRGGBB.
double contrastRatio(std::uint32_t a, std::uint32_t b);

}  // namespace layoutcheck
