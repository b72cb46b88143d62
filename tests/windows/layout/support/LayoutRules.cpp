/*
 * Checks a window by walking the engine's draw list once and then comparing what it gathered. The
 * walk sorts items into the window's own texts, the texts drawn before the window, the fully
 * opaque images and the images that fill the canvas, and reports canvas failures on the way. Texts
 * hidden behind a later opaque image are then dropped, and the rest go through the covering, mask,
 * cell, contrast and text-overlap checks. Position in the draw list stands for depth throughout: a
 * higher index is drawn on top. Measures are in canvas units with y up, and comparisons allow half
 * a unit.
 */
#include "LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/frontend/DrawnPlacement.h"
#include "platform/widgets/Widgets.h"

namespace layoutcheck {

namespace {

constexpr float kSlack = 0.5f;  // canvas units a measure may be off by rounding

// A rectangle by its edges, canvas units, y up.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Also true for the inverted box that intersect() gives for boxes that do not meet, so callers
    // test the result with this rather than testing for overlap first.
    bool empty() const { return x1 - x0 <= 0.0f || y1 - y0 <= 0.0f; }
};

Box boxOf(const engine::Rect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// Boxes that do not meet give an inverted result: x 0..10 and x 20..30 become x 20..10, a width of
// -10.
Box intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Never start a union from a default Box: its zeros would stretch the result to the canvas origin.
// Callers take the first box as it is and unite from the second on.
Box unite(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Each edge may stick out by kSlack: ink ending at x 720.4 still lies within the canvas, ink
// ending at 720.6 does not.
bool covers(const Box& outer, const Box& inner) {
    return inner.x0 >= outer.x0 - kSlack && inner.x1 <= outer.x1 + kSlack && inner.y0 >= outer.y0 - kSlack &&
           inner.y1 <= outer.y1 + kSlack;
}

const Box kCanvas{0.0f, 0.0f, engine::kCanvasWidth, engine::kCanvasHeight};

std::string span(float a, float b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f..%.0f", a, b);
    return buf;
}

std::string xSpan(const Box& b) { return "x " + span(b.x0, b.x1); }
std::string ySpan(const Box& b) { return "y " + span(b.y0, b.y1); }
std::string boxText(const Box& b) { return xSpan(b) + ", " + ySpan(b); }

bool isUnder(const engine::GameObject* o, const engine::GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// Empty when o is the root itself. If root is not above o, the path runs up to the topmost object.
std::string pathBelow(const engine::GameObject& o, const engine::GameObject& root) {
    std::string path;
    for (const engine::GameObject* p = &o; p && p != &root; p = p->parent())
        path = path.empty() ? p->name() : p->name() + "/" + path;
    return path;
}

// "UILobby/ContentRoot/TopPanel/PlayerCoin": the window's name and the path below it.
std::string windowPath(const engine::GameObject& o) {
    // Climbs until just two ancestors are left above top, which is taken as the window. With
    // R/A/B/C/D and o = D, top stops at B and the result is "B/C/D".
    const engine::GameObject* top = &o;
    while (top->parent() && top->parent()->parent() && top->parent()->parent()->parent()) top = top->parent();
    return top == &o ? o.name() : top->name() + "/" + pathBelow(o, *top);
}

// The scroll view whose content holds o, and the cell of it (the content's child above o).
struct ListPlace {
    engine::ScrollRect* scroll = nullptr;
    engine::GameObject* cell = nullptr;
};

// Climbs from o one parent at a time and asks whether that parent is the content of a scroll view
// at or above it, within root. The innermost list wins when lists are nested, and the child just
// left is the cell. Both pointers stay null for a text outside any list.
ListPlace listPlaceOf(engine::GameObject& o, const engine::GameObject& root) {
    for (engine::GameObject* child = &o; child && child != &root; child = child->parent()) {
        engine::GameObject* parent = child->parent();
        if (!parent) break;
        for (engine::GameObject* up = parent; up && isUnder(up, root); up = up->parent())
            if (auto* scroll = up->getComponent<engine::ScrollRect>(); scroll && scroll->content() == parent)
                return {scroll, child};
    }
    return {};
}

// A text in a button (or any operable widget) that is not interactable reads as disabled.
bool enabledText(const engine::Text& text, const engine::GameObject& root) {
    // The nearest Selectable decides, even if one further up says otherwise; a text with none
    // above it counts as enabled.
    for (const engine::GameObject* o = &text.gameObject(); o && isUnder(o, root); o = o->parent())
        if (const auto* s = o->getComponent<engine::Selectable>()) return s->isInteractable();
    return true;
}

// Floating combat texts and toasts move by themselves: under the damage panel or the toast panel, or
// animated popups.
bool floats(const engine::Text& text) {
    // An Animator counts on the text's own object alone, while the panel names below are looked
    // for all the way up, past the window's root too.
    if (text.gameObject().getComponent<engine::Animator>()) return true;
    for (const engine::GameObject* o = &text.gameObject(); o; o = o->parent())
        if (o->name() == "DamagePanel" || o->name() == "NoticePanel") return true;
    return false;
}

// Turns one 8-bit sRGB channel into linear light, as the WCAG luminance formula needs: 0x80 is
// 0.502 as stored and about 0.216 as light.
double channel(std::uint32_t c, int shift) {
    const double v = static_cast<double>((c >> shift) & 0xFF) / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t c) { return 0.2126 * channel(c, 16) + 0.7152 * channel(c, 8) + 0.0722 * channel(c, 0); }

std::uint32_t blend(const engine::Color& fg, std::uint32_t bg) {
    const float a = std::clamp(fg.a, 0.0f, 1.0f);
    auto mix = [&](float f, int shift) {
        const float b = static_cast<float>((bg >> shift) & 0xFF);
        return static_cast<std::uint32_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f * a + b * (1.0f - a)));
    };
    return mix(fg.r, 16) << 16 | mix(fg.g, 8) << 8 | mix(fg.b, 0);
}

// A text of the walk with its measured ink. For the window's own texts, lines holds one box a
// line; for texts of the windows under it, one box a glyph, with clip, order and visible left at
// their defaults.
struct DrawnText {
    const engine::Text* text = nullptr;
    std::string path;
    engine::MeasuredText measured;
    bool clipped = false;
    Box clip;
    std::size_t order = 0;       // in the draw list
    std::vector<Box> lines;      // visible part of each line's ink
    Box visible;                 // all of it
};

// The contrast a glyph keeps over most of the pixels behind it: the tenth-lowest percentile, so that
// the anti-aliased rim of a rounded panel does not count.
double glyphContrast(const Box& glyph, const engine::Color& colour, const Backdrop& backdrop) {
    std::vector<double> ratios;
    // Widened to whole pixels, so a thin glyph still has some to read: x 10.2..14.6 reads columns
    // 10 to 14.
    const int x0 = static_cast<int>(std::floor(glyph.x0)), x1 = static_cast<int>(std::ceil(glyph.x1));
    const int y0 = static_cast<int>(std::floor(glyph.y0)), y1 = static_cast<int>(std::ceil(glyph.y1));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t bg = backdrop.at(x, y);
            ratios.push_back(contrastRatio(blend(colour, bg), bg));
        }
    // 21 is the highest ratio there is, black on white (1.05 / 0.05), so a glyph without pixels
    // can never be the worst one.
    if (ratios.empty()) return 21.0;
    std::sort(ratios.begin(), ratios.end());
    // With 40 pixels this is index 4, the fifth-lowest ratio, so the four worst pixels are
    // ignored. Below ten pixels the index is 0 and the lowest ratio counts.
    return ratios[ratios.size() / 10];
}

}  // namespace

std::uint32_t Backdrop::at(int canvasX, int canvasY) const {
    // Must come first: with no pixels the clamps below would get an upper bound under their lower
    // one.
    if (pixels.empty()) return 0;
    const int x = std::clamp(canvasX, 0, width - 1);
    // Canvas y runs up and rows run down: at height 1280, y 0 is row 1279 and y 1279 is row 0.
    const int row = std::clamp(height - 1 - canvasY, 0, height - 1);
    return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    // The order of the colours does not matter, as the lighter one always goes on top.
    // Half-transparent white on black, blended to 0x808080, gives about 5.3.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<Failure> checkWindow(engine::Engine& engine, engine::GameObject& window, engine::TextRenderer& measurer,
                                 const Backdrop* backdrop) {
    std::vector<Failure> failures;
    auto fail = [&](const std::string& path, const char* rule, std::string detail) {
        failures.push_back({path, rule, std::move(detail)});
    };

    const std::vector<engine::DrawItem> items = engine::uiDrawList(engine);
    std::vector<DrawnText> texts;
    std::vector<DrawnText> below;  // texts of the windows under this one, glyph by glyph
    // Set at the window's first item, even an invisible one. Foreign texts met after that are
    // drawn above the window's start and are left out.
    bool windowStarted = false;
    struct Cover {
        std::size_t order;
        Box box;
        std::string path;
    };
    std::vector<Cover> opaque;          // images drawn fully opaque
    std::vector<std::size_t> layers;    // images over the whole canvas: a modal layer starts there

    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::DrawItem& item = items[i];
        const engine::Graphic& g = *item.graphic;
        engine::GameObject& o = g.gameObject();
        if (!isUnder(&o, window)) {
            // Texts drawn before the window belong to the windows under it.
            const auto* text = dynamic_cast<const engine::Text*>(&g);
            DrawnText t;
            // Measuring comes last because it fills t.measured and is needed just for a visible
            // text drawn before the window.
            if (windowStarted || !text || engine::drawnColor(g).a <= 0.0f ||
                !engine::measureDrawnText(*text, measurer, t.measured))
                continue;
            t.text = text;
            t.path = windowPath(o);
            const Box clip = item.clipped ? boxOf(item.clip) : kCanvas;
            // Kept by glyph, not by line, because a panel of the window may hide half of a line;
            // the glyphs beside it must still be compared.
            for (const engine::TextInk::Glyph& glyph : t.measured.ink) {
                const Box seen = intersect(intersect(boxOf(glyph.box), clip), kCanvas);
                if (!seen.empty()) t.lines.push_back(seen);
            }
            if (!t.lines.empty()) below.push_back(std::move(t));
            continue;
        }
        windowStarted = true;
        const engine::Color colour = engine::drawnColor(g);
        if (colour.a <= 0.0f) continue;
        // A mask that does not show its graphic clips its children but draws nothing, so it can
        // neither cover a text nor leave the canvas.
        if (const auto* m = o.getComponent<engine::Mask>(); m && !m->showMaskGraphic()) continue;
        const Box clip = item.clipped ? boxOf(item.clip) : kCanvas;

        if (const auto* text = dynamic_cast<const engine::Text*>(&g)) {
            DrawnText t;
            t.text = text;
            t.path = pathBelow(o, window);
            t.clipped = item.clipped;
            t.clip = clip;
            t.order = i;
            if (!engine::measureDrawnText(*text, measurer, t.measured)) continue;
            // Joins the glyph boxes of a line into one box, keyed by line number. Lines stay apart
            // so that the gap beside a short line is not taken for ink.
            std::map<int, Box> lines;
            for (const engine::TextInk::Glyph& glyph : t.measured.ink) {
                const Box b = boxOf(glyph.box);
                auto [it, fresh] = lines.emplace(glyph.line, b);
                if (!fresh) it->second = unite(it->second, b);
            }
            // Out of sight: scrolled away along a list, wholly clipped by another mask, or off the canvas.
            // A text cut off across a list is in sight of the list and counts.
            const ListPlace place = listPlaceOf(o, window);
            const bool vertical = place.scroll && place.scroll->vertical() && !place.scroll->horizontal();
            const bool horizontal = place.scroll && place.scroll->horizontal() && !place.scroll->vertical();
            Box sight = clip;
            // Opens the clip across the scroll axis and keeps it along that axis. In a vertical
            // list clipped to x 70..650, a text at x 660..700 stays in sight and reaches the mask
            // rule, while one scrolled above the clip is dropped.
            if (vertical) sight.x0 = -1e9f, sight.x1 = 1e9f;
            if (horizontal) sight.y0 = -1e9f, sight.y1 = 1e9f;
            bool inSight = false;
            for (const auto& [n, line] : lines) {
                if (!intersect(intersect(line, sight), kCanvas).empty()) inSight = true;
                // Here the real clip applies, so a text may be in sight and still have no visible
                // line. Such a text is kept with lines empty, for the mask rule to report.
                const Box seen = intersect(intersect(line, clip), kCanvas);
                if (seen.empty()) continue;
                t.visible = t.lines.empty() ? seen : unite(t.visible, seen);
                t.lines.push_back(seen);
            }
            if (!inSight) continue;
            // Canvas: every line's ink, as clipped, within the canvas.
            for (const auto& [n, line] : lines) {
                // Clipped by the mask but not by the canvas, or nothing could ever be seen to
                // leave it.
                const Box drawn = intersect(line, clip);
                if (!drawn.empty() && !covers(kCanvas, drawn))
                    fail(t.path, "canvas", "ink " + boxText(drawn) + " leaves the canvas 0..720 x 0..1280");
            }
            texts.push_back(std::move(t));
            continue;
        }

        engine::Rect r;
        float scaleY = 1.0f;
        if (!engine::drawnRect(o, g.canvasRect(), r, scaleY)) continue;
        const Box drawn = intersect(boxOf(r), clip);
        if (drawn.empty() || intersect(drawn, kCanvas).empty()) continue;
        if (!covers(kCanvas, drawn))
            fail(pathBelow(o, window), "canvas", "image " + boxText(drawn) + " leaves the canvas 0..720 x 0..1280");
        // Any image over the whole canvas counts, also a half-transparent one; alpha matters for
        // opaque below, not for layers.
        if (covers(drawn, kCanvas)) layers.push_back(i);
        // Opaque: a plain colour, a placeholder panel or a sliced picture (the window furniture: plates
        // whose only holes are their rounded corners); another picture may have holes.
        const auto* image = dynamic_cast<const engine::Image*>(&g);
        // An ordinary picture is left out even at full alpha, and a Filled image even without a
        // sprite. What enters this list can hide texts, so a wrong entry would silence real
        // failures.
        if (image && colour.a >= 1.0f && image->type() != engine::ImageType::Filled &&
            (!image->sprite() || image->sprite()->placeholder() || image->type() == engine::ImageType::Sliced))
            opaque.push_back({i, drawn, pathBelow(o, window)});
    }

    // A text wholly covered by an opaque image drawn after it is not seen.
    std::erase_if(texts, [&](const DrawnText& t) {
        // The test for lines matters: a text without any has a zero box at the origin as visible,
        // which an image over that corner would cover, and its mask failure would be lost.
        return !t.lines.empty() && std::any_of(opaque.begin(), opaque.end(), [&](const Cover& c) {
            return c.order > t.order && covers(c.box, t.visible);
        });
    });
    // A text partly covered by an opaque image drawn after it is cut, unless the image lies on a layer
    // opened over it (a panel shown above the window's own contents, behind its own full-canvas mask).
    auto newLayerBetween = [&](std::size_t from, std::size_t to) {
        // Strictly between the two: for a text at 5, a full-canvas image at 8 and a panel at 12
        // the panel is exempt; for a text at 10 it is not.
        return std::any_of(layers.begin(), layers.end(), [&](std::size_t l) { return l > from && l < to; });
    };
    for (const DrawnText& t : texts)
        for (const Cover& c : opaque) {
            if (c.order <= t.order || newLayerBetween(t.order, c.order)) continue;
            for (const Box& line : t.lines) {
                const Box i = intersect(line, c.box);
                // Both sides must exceed the slack, so boxes that merely touch do not count. One
                // failure is reported for a text and image pair, at the first line hit.
                if (i.x1 - i.x0 > kSlack && i.y1 - i.y0 > kSlack) {
                    fail(t.path, "overlap", "ink covered by " + c.path + " at " + boxText(i));
                    break;
                }
            }
        }

    for (DrawnText& t : texts) {
        engine::GameObject& o = t.text->gameObject();
        Box ink;
        // The whole ink before clipping, unlike t.visible: clipped ink would always fit its clip
        // and the mask rule could not fail.
        for (std::size_t k = 0; k < t.measured.ink.size(); ++k)
            ink = k == 0 ? boxOf(t.measured.ink[k].box) : unite(ink, boxOf(t.measured.ink[k].box));

        // Mask and cell.
        if (t.clipped) {
            const ListPlace place = listPlaceOf(o, window);
            const bool vertical = place.scroll && place.scroll->vertical() && !place.scroll->horizontal();
            const bool horizontal = place.scroll && place.scroll->horizontal() && !place.scroll->vertical();
            // A view that scrolls both ways or not at all has no single scroll axis, so it is held
            // to the plain mask rule on both axes.
            if (!place.scroll || (!vertical && !horizontal)) {
                if (!covers(t.clip, ink))
                    fail(t.path, "mask", "ink " + boxText(ink) + " outside the clip " + boxText(t.clip));
            } else {
                const bool acrossOk = vertical ? ink.x0 >= t.clip.x0 - kSlack && ink.x1 <= t.clip.x1 + kSlack
                                               : ink.y0 >= t.clip.y0 - kSlack && ink.y1 <= t.clip.y1 + kSlack;
                if (!acrossOk)
                    fail(t.path, "mask",
                         "ink " + (vertical ? xSpan(ink) : ySpan(ink)) + " outside the list's clip " +
                             (vertical ? xSpan(t.clip) : ySpan(t.clip)));
                engine::Rect cellRect;
                float sy = 1.0f;
                // Along the scroll axis the cell is the limit, not the clip, since a list may cut
                // a cell at its edge. With a cell at y 300..400, ink at y 295..330 fails, as 295
                // is below 299.5.
                if (place.cell && engine::drawnRect(*place.cell, place.cell->transform().worldRect(), cellRect, sy)) {
                    const Box cell = boxOf(cellRect);
                    const bool alongOk = vertical ? ink.y0 >= cell.y0 - kSlack && ink.y1 <= cell.y1 + kSlack
                                                  : ink.x0 >= cell.x0 - kSlack && ink.x1 <= cell.x1 + kSlack;
                    if (!alongOk)
                        fail(t.path, "cell",
                             "ink " + (vertical ? ySpan(ink) : xSpan(ink)) + " outside its cell " +
                                 (vertical ? ySpan(cell) : xSpan(cell)));
                }
            }
        }

        // Contrast, glyph by glyph; the worst glyph is reported.
        if (backdrop && enabledText(*t.text, window)) {
            const double need = t.measured.pixelSize >= 24 ? 3.0 : 4.5;
            double worst = 21.0;
            for (const engine::TextInk::Glyph& glyph : t.measured.ink) {
                // Measures just the part in sight. Pixels outside the clip show something else,
                // and beyond the canvas Backdrop::at would repeat its edge pixels.
                const Box seen = intersect(intersect(boxOf(glyph.box), t.clip), kCanvas);
                if (seen.empty()) continue;
                const auto& run = t.text->runs()[static_cast<std::size_t>(glyph.run)];
                // A run without its own colour takes the text's with alpha 1, because the text's
                // alpha is multiplied in next and would otherwise count twice. A run at 0.5 in a
                // text at 0.8 is drawn at 0.4.
                engine::Color c = run.color.value_or(engine::Color{t.measured.color.r, t.measured.color.g,
                                                                   t.measured.color.b, 1.0f});
                c.a *= t.measured.color.a;
                worst = std::min(worst, glyphContrast(seen, c, *backdrop));
            }
            if (worst < need) {
                char buf[96];
                std::snprintf(buf, sizeof buf, "%.2f : 1 against what is drawn behind it, below %.1f : 1 at %d px",
                              worst, need, t.measured.pixelSize);
                fail(t.path, "contrast", buf);
            }
        }
    }

    // Overlaps between the texts of the window.
    for (std::size_t a = 0; a < texts.size(); ++a) {
        if (floats(*texts[a].text)) continue;
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            if (floats(*texts[b].text)) continue;
            std::optional<Box> hit;
            for (const Box& la : texts[a].lines)
                for (const Box& lb : texts[b].lines) {
                    const Box i = intersect(la, lb);
                    if (i.x1 - i.x0 > kSlack && i.y1 - i.y0 > kSlack) hit = i;
                }
            if (hit) fail(texts[a].path, "overlap", "ink overlaps " + texts[b].path + " at " + boxText(*hit));
        }
        // Texts of the windows underneath show where no opaque panel of this window covers them.
        for (DrawnText& other : below) {
            if (floats(*other.text)) continue;
            std::optional<Box> hit;
            for (const Box& lb : other.lines) {
                // No order is compared here: these texts were drawn before the window's first
                // item, so its images all lie above them. A single image has to cover the whole
                // glyph to hide it.
                const bool hidden =
                    std::any_of(opaque.begin(), opaque.end(), [&](const Cover& c) { return covers(c.box, lb); });
                if (hidden) continue;
                for (const Box& la : texts[a].lines) {
                    const Box i = intersect(la, lb);
                    if (i.x1 - i.x0 > kSlack && i.y1 - i.y0 > kSlack) hit = i;
                }
            }
            if (hit) fail(texts[a].path, "overlap", "ink overlaps " + other.path + " underneath at " + boxText(*hit));
        }
    }
    return failures;
}

std::string describe(const std::string& window, const std::string& state, const Failure& failure) {
    std::string where = window;
    if (!state.empty()) where += " [" + state + "]";
    return where + ": " + failure.path + ": " + failure.rule + ": " + failure.detail;
}

}  // namespace layoutcheck
