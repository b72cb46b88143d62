/*
 * Lays out coloured runs of text in a box and draws them from glyph bitmaps kept in atlas
 * textures. layout() splits the runs into code points, breaks lines and gives each glyph a pen
 * position; draw() and measure() both start from it, so they agree on placement. draw() then
 * fetches each glyph's slot, which renders the glyph on first use, and tints its page. Fonts and
 * advances stay cached until the renderer is destroyed, while slots and pages are dropped together
 * when the atlas starts over.
 */
#include "platform/frontend/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/widgets/Utf8.h"

namespace engine {

namespace {

struct FontChoice {
    std::string file;
    int index = 0;
};

// Each early return leaves file empty, which Impl::font() takes as having no font.
FontChoice lookUpFont() {
    FontChoice choice;
    if (!FcInit()) return choice;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
    if (!pattern) return choice;
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    // Both substitutions have to run before FcFontMatch, which expects a pattern already completed
    // by the configuration and the defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        // file points into match, so the path is copied before match is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            choice.file = reinterpret_cast<const char*>(file);
        int index = 0;
        // The index selects a face within a font collection; it stays 0 when the match names none.
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) choice.index = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return choice;
}

// The static is initialised on the first call only, so a lookup that found nothing is also kept
// for the life of the process.
const FontChoice& fontChoice() {
    static const FontChoice choice = lookUpFont();
    return choice;
}

// Decodes one UTF-8 character (as split by utf8::characters); a malformed byte reads as U+FFFD.
std::uint32_t codePoint(std::string_view ch) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(ch[i]); };
    if (ch.empty()) return 0xFFFD;
    if (b(0) < 0x80) return b(0);
    if (ch.size() == 2) return ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
    // Example: the bytes E4 B8 AD give 0x4000 | 0x0E00 | 0x2D = U+4E2D.
    if (ch.size() == 3) return ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
    if (ch.size() == 4)
        return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) | (b(3) & 0x3Fu);
    return 0xFFFD;
}

struct Glyph {
    std::string_view text;
    std::uint32_t cp = 0;
    int run = 0;
    int advance = 0;
};

// One glyph of one pixel size, in an atlas page.
struct GlyphSlot {
    int page = -1;  // -1: nothing to draw (blank or failed)
    SDL_Rect rect{};
};

// Glyphs fill a page in rows: shelfX is the next free column, shelfY the top of the current row,
// and shelfH its tallest glyph so far, which decides where the next row starts.
struct AtlasPage {
    SDL_Texture* texture = nullptr;
    int shelfX = 0;
    int shelfY = 0;
    int shelfH = 0;
};

// Glyphs share a few large textures, so a screen of texts is drawn from one texture without switches.
constexpr int kAtlasSize = 1024;
// Eight pages at 4 bytes a pixel bound the atlas to 32 MiB.
constexpr int kMaxPages = 8;  // past this the atlas starts over

}  // namespace

const std::string& cjkFontFile() { return fontChoice().file; }

// Owns the fonts and the page textures; the SDL_Renderer is borrowed and is not destroyed here.
struct TextRenderer::Impl {
    SDL_Renderer* renderer = nullptr;
    bool ttfStarted = false;
    // A null entry records a size that failed to open, so it is not tried again.
    std::map<int, TTF_Font*> fonts;                          // by pixel size
    std::unordered_map<std::uint64_t, int> advances;         // pixel size << 32 | code point
    // GlyphSlot::page indexes pages, so the two containers must be emptied together.
    std::unordered_map<std::uint64_t, GlyphSlot> slots;     // pixel size << 32 | code point
    std::vector<AtlasPage> pages;
    bool warnedNoFont = false;

    TTF_Font* font(int px) {
        auto it = fonts.find(px);
        if (it != fonts.end()) return it->second;
        TTF_Font* f = nullptr;
        const FontChoice& choice = fontChoice();
        if (ttfStarted && !choice.file.empty()) f = TTF_OpenFontIndex(choice.file.c_str(), px, choice.index);
        if (!f && !warnedNoFont) {
            warnedNoFont = true;
            platform::logError("no font for texts: " + (choice.file.empty() ? std::string("fontconfig found none")
                                                                            : choice.file + ": " + TTF_GetError()));
        }
        fonts.emplace(px, f);
        return f;
    }

    // Needs a non-null font. A failed metrics call is cached as advance 0, so that glyph takes no
    // width. Example key: 24 px and U+4E2D give 0x0000001800004E2D.
    int advance(TTF_Font* f, int px, std::uint32_t cp) {
        const std::uint64_t key = (static_cast<std::uint64_t>(px) << 32) | cp;
        auto it = advances.find(key);
        if (it != advances.end()) return it->second;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
        advances.emplace(key, adv);
        return adv;
    }

    // Invalidates every GlyphSlot reference handed out by glyph(). Advances are kept, since they
    // do not depend on the atlas.
    void clearAtlas() {
        for (AtlasPage& p : pages)
            if (p.texture) SDL_DestroyTexture(p.texture);
        pages.clear();
        slots.clear();
    }

    // Clearing comes before creating, so there are never more than kMaxPages pages. A caller must
    // not hold on to slots or page references across this call.
    bool addPage() {
        if (pages.size() >= static_cast<std::size_t>(kMaxPages)) clearAtlas();
        AtlasPage page;
        page.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlasSize,
                                         kAtlasSize);
        if (!page.texture) return false;
        // A new texture has undefined contents; filling it with transparent pixels keeps the gaps
        // between glyphs empty.
        const std::vector<Uint32> clear(static_cast<std::size_t>(kAtlasSize) * kAtlasSize, 0u);
        SDL_UpdateTexture(page.texture, nullptr, clear.data(), kAtlasSize * 4);
        SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
        pages.push_back(page);
        return true;
    }

    // Room for w x h (plus a pixel of gap) on the last page, or on a new one.
    bool place(int w, int h, int& page, SDL_Rect& rect) {
        // A glyph that cannot fit even an empty page is refused here, before it costs a new page.
        if (w + 1 > kAtlasSize || h + 1 > kAtlasSize) return false;
        // The first attempt uses the last page; if that is full, the second uses the page just
        // added.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (pages.empty() && !addPage()) return false;
            // Taken anew on each attempt, because addPage() can reallocate or empty the vector.
            AtlasPage& p = pages.back();
            // The row is full, for example at shelfX 1000 with w 30, as 1031 > 1024. shelfY must
            // advance by the old row height before shelfH is reset.
            if (p.shelfX + w + 1 > kAtlasSize) {
                p.shelfY += p.shelfH;
                p.shelfX = 0;
                p.shelfH = 0;
            }
            if (p.shelfY + h + 1 <= kAtlasSize) {
                // The rectangle leaves out the gap pixel, which is added only to the shelf
                // position and height.
                rect = {p.shelfX, p.shelfY, w, h};
                p.shelfX += w + 1;
                p.shelfH = std::max(p.shelfH, h + 1);
                page = static_cast<int>(pages.size()) - 1;
                return true;
            }
            if (!addPage()) return false;
        }
        return false;
    }

    const GlyphSlot& glyph(TTF_Font* f, int px, std::uint32_t cp) {
        const std::uint64_t key = (static_cast<std::uint64_t>(px) << 32) | cp;
        auto it = slots.find(key);
        if (it != slots.end()) return it->second;
        GlyphSlot slot;
        // Blanks and control characters skip rendering but still get a slot with page -1, so the
        // next lookup ends early.
        if (cp > ' ') {
            // White lets the colour modulation in draw() produce any tint from the same bitmap.
            if (SDL_Surface* rendered = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255})) {
                // SDL_UpdateTexture does not convert pixels, so they must already be in the page's
                // format.
                if (SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0)) {
                    int page = -1;
                    SDL_Rect rect{};
                    if (place(s->w, s->h, page, rect)) {
                        SDL_UpdateTexture(pages[static_cast<std::size_t>(page)].texture, &rect, s->pixels, s->pitch);
                        slot.page = page;
                        slot.rect = rect;
                    }
                    SDL_FreeSurface(s);
                }
                SDL_FreeSurface(rendered);
            }
        }
        // Inserted only after place(), which may have cleared slots; an entry made earlier would
        // be lost. The reference holds until the atlas is next cleared.
        return slots.emplace(key, slot).first->second;
    }
};

TextRenderer::TextRenderer(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
    impl_->ttfStarted = TTF_Init() == 0;
    if (!impl_->ttfStarted) platform::logError(std::string("SDL_ttf did not start: ") + TTF_GetError());
}

// The SDL_Renderer must still exist here, since its textures are destroyed first. Fonts have to be
// closed before TTF_Quit().
TextRenderer::~TextRenderer() {
    impl_->clearAtlas();
    for (auto& [px, f] : impl_->fonts)
        if (f) TTF_CloseFont(f);
    if (impl_->ttfStarted) TTF_Quit();
}

// Probes by opening the font at 24 px, which stays cached; a failure is logged once.
bool TextRenderer::hasFont() const { return impl_->font(24) != nullptr; }

// The glyphs of the runs broken into lines and placed in the box: what draw() draws and measure() reports.
struct TextRenderer::Layout {
    struct Glyph {
        std::uint32_t cp = 0;
        int run = 0;
        int line = 0;
        float x = 0.0f;  // pen position, window pixels
        float y = 0.0f;  // top of its line
    };
    std::vector<Glyph> glyphs;  // drawn ones only (no line breaks)
    float endX = 0.0f;          // rightmost pixel of the last line
    TTF_Font* font = nullptr;
    int px = 0;
};

// Works in three passes: flatten the runs into glyphs, cut them into lines, then place each line
// by the alignment. Glyphs keep the index of their run, so a line or word may span several
// colours.
TextRenderer::Layout TextRenderer::layout(const std::vector<TextRun>& runs, int pixelSize, TextAnchor alignment,
                                          float boxX, float boxY, float boxW, float boxH) {
    Layout out;
    out.px = std::clamp(pixelSize, 1, 512);
    out.font = impl_->font(out.px);
    out.endX = boxX;
    TTF_Font* f = out.font;
    const int px = out.px;
    // Without a font there are no glyphs, and endX stays at the left edge of the box.
    if (!f) return out;

    // Flatten into glyphs, remembering each one's run.
    struct Glyph {
        std::uint32_t cp = 0;
        int run = 0;
        int advance = 0;
    };
    std::vector<Glyph> glyphs;
    for (std::size_t r = 0; r < runs.size(); ++r)
        for (std::string_view ch : utf8::characters(runs[r].text)) {
            Glyph g;
            g.cp = codePoint(ch);
            g.run = static_cast<int>(r);
            g.advance = g.cp == '\n' ? 0 : impl_->advance(f, px, g.cp);
            glyphs.push_back(g);
        }

    // Line breaks: at '\n', and before a glyph that would cross the width (at the last blank of a Latin
    // word when there is one, anywhere between CJK characters).
    struct Line {
        // Half-open range: end is the first glyph not on the line.
        std::size_t begin, end;
        int width;
    };
    std::vector<Line> lines;
    const float maxWidth = std::max(boxW, 1.0f);
    std::size_t begin = 0;
    int width = 0;
    std::size_t lastBlank = SIZE_MAX;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.cp == '\n') {
            // The line break itself belongs to neither line.
            lines.push_back({begin, i, width});
            begin = i + 1;
            width = 0;
            lastBlank = SIZE_MAX;
            continue;
        }
        // The width > 0 test keeps a glyph wider than the box on a line of its own instead of
        // breaking forever. A blank never starts a new line; it may overhang the edge.
        if (width > 0 && static_cast<float>(width + g.advance) > maxWidth && g.cp != ' ') {
            std::size_t cut = i;
            // Example with advances of 10 and maxWidth 50: in "ab cdef" the e would reach 60, so
            // the cut goes back to the blank at 2. The first line is "ab" with width 20, and "cd"
            // moves down with width 20 before e is added.
            if (g.cp < 0x80 && lastBlank != SIZE_MAX && lastBlank > begin) cut = lastBlank;
            int w = 0;
            for (std::size_t k = begin; k < cut; ++k) w += glyphs[k].advance;
            lines.push_back({begin, cut, w});
            begin = cut;
            while (begin < glyphs.size() && glyphs[begin].cp == ' ') ++begin;  // no blank at a soft line start
            width = 0;
            for (std::size_t k = begin; k < i; ++k) width += glyphs[k].advance;
            lastBlank = SIZE_MAX;
            if (begin > i) {  // the blank run reached past this glyph
                i = begin - 1;
                continue;
            }
        }
        if (g.cp == ' ') lastBlank = i;
        width += g.advance;
    }
    // Pushed even when empty, so lines is never empty and a trailing '\n' puts endX on a new line.
    lines.push_back({begin, glyphs.size(), width});

    const int lineSkip = std::max(TTF_FontLineSkip(f), 1);
    const float blockH = static_cast<float>(lineSkip) * static_cast<float>(lines.size());
    // Anchors count row by row: value 5 gives col 2 and row 1, right and middle.
    const int col = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    const int row = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
    float y = boxY;
    // Text taller than the box is not clipped: a block of 100 in a box of 60 starts 20 above it
    // when centred, 40 above when lower.
    if (row == 1) y = boxY + (boxH - blockH) * 0.5f;
    if (row == 2) y = boxY + boxH - blockH;

    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        float x = boxX;
        if (col == 1) x = boxX + (boxW - static_cast<float>(line.width)) * 0.5f;
        if (col == 2) x = boxX + boxW - static_cast<float>(line.width);
        for (std::size_t k = line.begin; k < line.end; ++k) {
            const Glyph& g = glyphs[k];
            if (g.cp != '\n') out.glyphs.push_back({g.cp, g.run, static_cast<int>(n), x, y});
            x += static_cast<float>(g.advance);
        }
        // Overwritten per line, so the last one remains. Trailing blanks count, so a caret moves
        // on after a typed space.
        out.endX = x;
        y += static_cast<float>(lineSkip);
    }
    return out;
}

// With a null renderer it still lays out the text and returns the end position, drawing nothing.
float TextRenderer::draw(const std::vector<TextRun>& runs, const Color& base, float alpha, int pixelSize,
                         TextAnchor alignment, float boxX, float boxY, float boxW, float boxH) {
    const Layout placed = layout(runs, pixelSize, alignment, boxX, boxY, boxW, boxH);
    if (!placed.font || !impl_->renderer) return placed.endX;
    for (const Layout::Glyph& g : placed.glyphs) {
        // Used at once and not stored, because a later glyph() call may start the atlas over.
        const GlyphSlot& slot = impl_->glyph(placed.font, placed.px, g.cp);
        if (slot.page < 0 || static_cast<std::size_t>(slot.page) >= impl_->pages.size()) continue;
        SDL_Texture* atlas = impl_->pages[static_cast<std::size_t>(slot.page)].texture;
        const Color c = runs[static_cast<std::size_t>(g.run)].color.value_or(base);
        // Colour and alpha modulation are state of the shared page texture, so they are set again
        // for each glyph.
        SDL_SetTextureColorMod(atlas, static_cast<Uint8>(colorChannelByte(c.r)),
                               static_cast<Uint8>(colorChannelByte(c.g)), static_cast<Uint8>(colorChannelByte(c.b)));
        SDL_SetTextureAlphaMod(atlas, static_cast<Uint8>(colorChannelByte(c.a * alpha)));
        const SDL_FRect dst{g.x, g.y, static_cast<float>(slot.rect.w), static_cast<float>(slot.rect.h)};
        SDL_RenderCopyF(impl_->renderer, atlas, &slot.rect, &dst);
    }
    return placed.endX;
}

// Reads font metrics only and leaves the atlas alone, so it works without a renderer.
TextInk TextRenderer::measure(const std::vector<TextRun>& runs, int pixelSize, TextAnchor alignment, float boxX,
                              float boxY, float boxW, float boxH) {
    TextInk ink;
    const Layout placed = layout(runs, pixelSize, alignment, boxX, boxY, boxW, boxH);
    if (!placed.font) return ink;
    const int ascent = TTF_FontAscent(placed.font);
    for (const Layout::Glyph& g : placed.glyphs) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(placed.font, g.cp, &minx, &maxx, &miny, &maxy, &adv) != 0) continue;
        if (maxx <= minx || maxy <= miny) continue;  // a blank
        // Metrics are y up from the baseline. Subtracting from the ascent gives the distance below
        // the line's top: ascent 20 and maxy 15 put the ink 5 pixels down.
        const Rect box{g.x + static_cast<float>(minx), g.y + static_cast<float>(ascent - maxy),
                       static_cast<float>(maxx - minx), static_cast<float>(maxy - miny)};
        ink.glyphs.push_back({box, g.run, g.line});
    }
    return ink;
}

// Includes slots for blanks and failed glyphs, and drops when the atlas starts over.
std::size_t TextRenderer::cachedGlyphs() const { return impl_->slots.size(); }

}  // namespace engine
