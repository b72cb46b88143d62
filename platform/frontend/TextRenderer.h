#pragma once
// Texts drawn with the CJK system font (found through fontconfig) and SDL_ttf.
//
// Every glyph is rendered once per pixel size, in white, into a shared atlas texture and tinted per
// draw: a screen of texts renders no glyph anew and draws from one texture. The atlas is bounded: when
// its pages are full it starts over.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/RichText.h"
#include "platform/widgets/Text.h"

struct SDL_Renderer;

namespace engine {

// The font file fontconfig picks for Chinese text ("WenQuanYi Micro Hei" first); "" when none.
// Looked up once per process.
const std::string& cjkFontFile();

// Where a text's glyphs land: each drawn glyph's ink box (window pixels, y down), its run and its line.
struct TextInk {
    struct Glyph {
        Rect box;
        int run = 0;
        int line = 0;
    };
    std::vector<Glyph> glyphs;  // blanks left out
};

class TextRenderer {
public:
    // renderer may be null for a renderer that only measures.
    explicit TextRenderer(SDL_Renderer* renderer);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool hasFont() const;

    // Draws the runs into box (window pixels, y down), wrapped to its width, aligned inside it.
    // pixelSize is the font size in window pixels; base is the colour of runs without their own.
    // Returns the rightmost pixel of the last line (for a caret).
    float draw(const std::vector<TextRun>& runs, const Color& base, float alpha, int pixelSize,
               TextAnchor alignment, float boxX, float boxY, float boxW, float boxH);

    // The ink of the same texts as draw() would place them, with the same line breaking and alignment.
    TextInk measure(const std::vector<TextRun>& runs, int pixelSize, TextAnchor alignment, float boxX, float boxY,
                    float boxW, float boxH);

    std::size_t cachedGlyphs() const;

private:
    struct Impl;
    struct Layout;
    Layout layout(const std::vector<TextRun>& runs, int pixelSize, TextAnchor alignment, float boxX, float boxY,
                  float boxW, float boxH);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
