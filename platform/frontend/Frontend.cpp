/*
 * Shows the engine's canvas in an SDL window and turns SDL events into engine input. Each draw
 * fits the canvas into the current output, keeps that placement in Impl's box, then renders scene
 * sprites followed by UI items in list order. A screenshot runs the same render with an unscaled
 * box into an off-screen texture. In the other direction, pumpEvents converts mouse positions to
 * canvas units for Input and turns held keys into two axes once the queue is empty. Textures and
 * the text renderer depend on the SDL renderer, so open creates them after it and shutDown
 * releases them before it.
 */
#include "platform/frontend/Frontend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/DrawnPlacement.h"
#include "platform/frontend/Letterbox.h"
#include "platform/frontend/Placeholder.h"
#include "platform/frontend/TextRenderer.h"
#include "platform/log/Log.h"
#include "platform/widgets/Widgets.h"

namespace engine {

namespace {

constexpr SDL_Color kBarColor{0, 0, 0, 255};
constexpr SDL_Color kCanvasColor{24, 26, 32, 255};
constexpr int kPanelTextureSize = 64;
constexpr float kPanelTextureRadius = 16.0f;
constexpr float kPanelRadius = 12.0f;          // canvas units

Uint8 byte(float v) { return static_cast<Uint8>(colorChannelByte(v)); }

Color times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Point on the unit square's border hit by a ray from c at the angle (degrees, y up).
Vec2 rayToBorder(Vec2 c, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    const float dx = std::cos(a);
    const float dy = std::sin(a);
    // Each side the ray moves towards offers a distance, and the smallest is the side hit first.
    // From (0.5, 0.5) at 0 degrees only the right side counts: t is 0.5 and the point is (1, 0.5).
    float t = 1e9f;
    // The small thresholds matter when the centre lies on the border. At 90 degrees the float
    // cosine is a tiny negative number, not 0; from (0, 0) it would give t = 0 and collapse the
    // point onto the centre.
    if (dx > 1e-6f) t = std::min(t, (1.0f - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1.0f - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    return {std::clamp(c.x + t * dx, 0.0f, 1.0f), std::clamp(c.y + t * dy, 0.0f, 1.0f)};
}

// The filled part of a radially filled image as a fan in unit coordinates (x right, y up): centre first.
std::vector<Vec2> radialFan(FillMethod method, int origin, bool clockwise, float amount) {
    Vec2 centre{0.5f, 0.5f};
    float start = 0.0f;
    float total = 360.0f;
    // C++ keeps the sign in a remainder, so a negative origin is brought into 0..3 by hand: -1
    // gives -1, then 3, then 3.
    const int o = ((origin % 4) + 4) % 4;
    if (method == FillMethod::Radial360) {
        static constexpr float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
        start = starts[o];
    } else if (method == FillMethod::Radial180) {
        // The centre is the middle of a side, and each start is where a clockwise half turn
        // crosses the inside. Origin 0 sits at the bottom and sweeps from 180 (left) over 90 (up)
        // to 0 (right).
        static constexpr Vec2 centres[4] = {{0.5f, 0.0f}, {0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 0.5f}};
        static constexpr float starts[4] = {180.0f, 90.0f, 0.0f, -90.0f};
        centre = centres[o];
        start = starts[o];
        total = 180.0f;
    } else {
        // Here the centre is a corner and the quarter turn runs from one adjoining side to the
        // other: origin 0, the lower left corner, goes from 90 (up) to 0 (right).
        static constexpr Vec2 centres[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        static constexpr float starts[4] = {90.0f, 0.0f, -90.0f, 180.0f};
        centre = centres[o];
        start = starts[o];
        total = 90.0f;
    }
    float from = start;
    float dir = -1.0f;
    if (!clockwise) {
        dir = 1.0f;
        // Counterclockwise starts at the far end of the same arc: a half turn at origin 0 runs
        // from 0 up to 180. A full circle has no other end, so its start stays.
        if (method != FillMethod::Radial360) from = start - total;
    }
    const float sweep = total * amount;
    std::vector<Vec2> fan{centre};
    // One step covers at most 2 degrees: half of a quarter turn is 45 degrees, so 23 steps and 24
    // border points. The minimum of one step leaves a tiny amount with one triangle.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / 2.0f)));
    for (int i = 0; i <= steps; ++i) fan.push_back(rayToBorder(centre, from + dir * sweep * i / steps));
    return fan;
}

// A loaded picture and its size in texture pixels; after a failed load both sizes stay 0.
struct ImageTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

}  // namespace

// State of one open window together with the routines that draw into it. shutDown brings it back
// to the closed state, so the same Impl serves repeated open and close calls.
struct Frontend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Set as soon as SDL's video subsystem is up, so that shutDown quits it exactly when open got
    // that far.
    bool videoStarted = false;
    std::unique_ptr<TextRenderer> text;
    std::unordered_map<std::string, ImageTexture> images;  // by file; a null texture remembers a failure
    std::set<std::string> missingPictures;                 // sprite paths without a PNG, logged once each
    // A white rounded square whose shape is in its alpha. It may be null when it could not be
    // made; fill and drawPanel then use plain rectangles.
    SDL_Texture* panel = nullptr;
    Letterbox box;        // where the canvas goes in the current drawing target
    // The canvas in whole pixels of the current target, set by render. Item clips are cut down to
    // it, so nothing is drawn over the bars.
    SDL_Rect canvasClip{};
    // Keys by their physical position, not their letter, so the movement keys keep their place on
    // other keyboard layouts.
    std::set<SDL_Scancode> held;
    bool minimized = false;
    Vec2 mouse;           // last pointer position, window pixels
    float horizontal = 0.0f;
    float vertical = 0.0f;

    ~Impl() { shutDown(); }

    // Releases things in reverse order of dependence: textures and text before the renderer, the
    // renderer before the window, the window before the video subsystem. SDL frees a renderer's
    // textures with it, so destroying one afterwards would touch freed memory. Handles are cleared
    // as they go, which lets this run on a half-opened window and again from the destructor.
    void shutDown() {
        for (auto& [file, t] : images)
            if (t.texture) SDL_DestroyTexture(t.texture);
        images.clear();
        missingPictures.clear();
        text.reset();
        if (panel) SDL_DestroyTexture(panel);
        panel = nullptr;
        if (renderer) SDL_DestroyRenderer(renderer);
        renderer = nullptr;
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
        if (videoStarted) {
            IMG_Quit();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        videoStarted = false;
        held.clear();
        minimized = false;
    }

    // Canvas y points up and target y points down, so the rectangle's top edge becomes its origin.
    // With scale 0.5 and box.y 0, a rectangle at y 100, 80 high, starts at (1280 - 100 - 80) * 0.5
    // = 550.
    SDL_FRect toScreen(const Rect& r) const {
        const float s = box.scale;
        return {box.x + r.x * s, box.y + (kCanvasHeight - r.y - r.height) * s, r.width * s, r.height * s};
    }

    // Window pixels of a mouse position (window points) in canvas units.
    Vec2 mouseToCanvas(float x, float y) const {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        // Output pixels can outnumber window points: with 800 pixels across a 400 point window, x
        // 100 becomes pixel 200. A zero size leaves the factor at 1 instead of dividing by it.
        const float sx = ww > 0 ? static_cast<float>(ow) / ww : 1.0f;
        const float sy = wh > 0 ? static_cast<float>(oh) / wh : 1.0f;
        // Fits the canvas afresh rather than using box, which dates from the last draw and may lag
        // behind a resize.
        return fitCanvas(ow, oh).toCanvas(x * sx, y * sy);
    }

    // Puts the mask into the alpha of white pixels, so that tint can give the panel any colour.
    // The surface is only a staging copy and is freed once the texture is made.
    bool makePanelTexture() {
        const std::vector<std::uint8_t> mask = roundedCornerMask(kPanelTextureSize, kPanelTextureRadius);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPanelTextureSize, kPanelTextureSize, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
        if (!s) return false;
        for (int y = 0; y < kPanelTextureSize; ++y) {
            // Rows lie pitch bytes apart, which may be more than four bytes per pixel times the
            // width, so the offset is added in bytes before the cast.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < kPanelTextureSize; ++x)
                row[x] = (static_cast<Uint32>(mask[static_cast<std::size_t>(y) * kPanelTextureSize + x]) << 24) |
                         0x00FFFFFFu;
        }
        panel = SDL_CreateTextureFromSurface(renderer, s);
        SDL_FreeSurface(s);
        if (panel) SDL_SetTextureBlendMode(panel, SDL_BLENDMODE_BLEND);
        return panel != nullptr;
    }

    // The sprite's picture (its texture null when it cannot be loaded), or null when it has none: that is
    // logged once per path.
    const ImageTexture* spriteTexture(const Sprite& sprite) {
        if (!sprite.placeholder()) return &imageTexture(sprite.file);
        // insert reports true only for a path not seen before, which keeps a sprite drawn every
        // frame from filling the log.
        if (missingPictures.insert(sprite.path).second)
            platform::logError("no picture for sprite \"" + sprite.path + "\": drawn as a placeholder");
        return nullptr;
    }

    // Loads a file on first use and answers from the cache afterwards. A failure is cached too, so
    // a broken file is neither read nor logged again until the window is reopened. The returned
    // reference survives later insertions, because unordered_map does not move its elements, but
    // not shutDown.
    const ImageTexture& imageTexture(const std::filesystem::path& file) {
        const std::string key = file.string();
        auto it = images.find(key);
        if (it != images.end()) return it->second;
        ImageTexture t;
        t.texture = IMG_LoadTexture(renderer, key.c_str());
        if (t.texture) {
            SDL_QueryTexture(t.texture, nullptr, nullptr, &t.width, &t.height);
            SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        } else {
            platform::logError("cannot load image " + key + ": " + IMG_GetError());
        }
        return images.emplace(key, t).first->second;
    }

    // The source patch covers texels 30 to 33 of 64, well away from the 16 texel corners, so
    // linear filtering does not pick up their transparent pixels.
    void fill(const SDL_FRect& dst, const Color& c) {
        if (panel) {
            // From the panel's solid middle: the same texture as the panels, so neighbouring panels and
            // plain rectangles go to the renderer as one batch.
            static constexpr SDL_Rect solid{kPanelTextureSize / 2 - 2, kPanelTextureSize / 2 - 2, 4, 4};
            tint(panel, c);
            SDL_RenderCopyF(renderer, panel, &solid, &dst);
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        SDL_RenderFillRectF(renderer, &dst);
    }

    // The modulation stays on the texture until it is set again. Textures are shared between many
    // draws, so each draw must tint first, with white where vertices bring the colour.
    static void tint(SDL_Texture* t, const Color& c) {
        SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
        SDL_SetTextureAlphaMod(t, byte(c.a));
    }

    // Nine pieces of a texture in one call: corners of bx x by texture pixels drawn kx x ky, the edges
    // stretched along them, the middle both ways.
    void drawNine(SDL_Texture* t, int texW, int texH, int bx, int by, float kx, float ky, const SDL_FRect& dst,
                  const Color& c) {
        // u and v cut the texture, x and y the target, at matching places. For the panel, 16 of 64
        // texels give u = 0, 0.25, 0.75, 1; with kx 12 on a target 200 wide at 0, x = 0, 12, 188,
        // 200.
        const float u[4] = {0.0f, static_cast<float>(bx) / texW, 1.0f - static_cast<float>(bx) / texW, 1.0f};
        const float v[4] = {0.0f, static_cast<float>(by) / texH, 1.0f - static_cast<float>(by) / texH, 1.0f};
        const float x[4] = {dst.x, dst.x + kx, dst.x + dst.w - kx, dst.x + dst.w};
        const float y[4] = {dst.y, dst.y + ky, dst.y + dst.h - ky, dst.y + dst.h};
        const SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
        SDL_Vertex grid[16];
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i) grid[j * 4 + i] = SDL_Vertex{{x[i], y[j]}, col, {u[i], v[j]}};
        // Nine cells of two triangles with three corners each make 54 indices over the 16 shared
        // vertices.
        int indices[54];
        int n = 0;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // a is the cell's upper left vertex, a + 4 the one below it and a + 5 the opposite
                // corner. The middle cell has a = 5 and the triangles 5, 6, 10 and 5, 10, 9.
                const int a = j * 4 + i;
                for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) indices[n++] = k;
            }
        tint(t, Color::white());  // the vertices carry the colour
        SDL_RenderGeometry(renderer, t, grid, 16, indices, n);
    }

    // A rounded panel: nine pieces of the panel texture, so the corners keep their radius at any size.
    void drawPanel(const SDL_FRect& dst, const Color& c) {
        if (!panel) {
            fill(dst, c);
            return;
        }
        // The corner may take at most half of either side, otherwise opposite corners would cross:
        // a target 16 pixels high gets corners of no more than 8.
        const float k = std::min({kPanelRadius * box.scale, dst.w * 0.5f, dst.h * 0.5f});
        const int e = static_cast<int>(kPanelTextureRadius);
        drawNine(panel, kPanelTextureSize, kPanelTextureSize, e, e, k, k, dst, c);
    }

    // A sliced picture: the outer third of each side keeps its pixel size in canvas units (down to half
    // the rectangle when that is smaller), the middle stretches.
    void drawSliced(SDL_Texture* t, int texW, int texH, const SDL_FRect& dst, const Color& c) {
        // The caller makes sure both texture sizes are at least 3, so the borders are at least one
        // texel. A 90 pixel wide picture has 30 pixel borders, drawn 15 wide at scale 0.5, or 10
        // on a target only 20 wide.
        const int bx = texW / 3;
        const int by = texH / 3;
        drawNine(t, texW, texH, bx, by, std::min(bx * box.scale, dst.w * 0.5f), std::min(by * box.scale, dst.h * 0.5f),
                 dst, c);
    }

    // Draws texture (or a plain colour when null) over the fan's area of dst.
    void drawFan(const std::vector<Vec2>& fan, const SDL_FRect& dst, SDL_Texture* texture, const Color& c) {
        const SDL_Color col{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
        auto vertex = [&](Vec2 u) {
            // The same unit point gives both the position and the texture coordinate, so a partial
            // fan uncovers the picture without squeezing it. Both run downwards in SDL, hence the
            // two flips of y.
            return SDL_Vertex{{dst.x + u.x * dst.w, dst.y + (1.0f - u.y) * dst.h}, col, {u.x, 1.0f - u.y}};
        };
        std::vector<SDL_Vertex> tris;
        // SDL takes separate triangles, so the fan is spelled out: the centre with each pair of
        // neighbouring border points. 24 border points make 23 triangles.
        for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
            tris.push_back(vertex(fan[0]));
            tris.push_back(vertex(fan[i]));
            tris.push_back(vertex(fan[i + 1]));
        }
        if (texture) tint(texture, Color::white());  // the vertices carry the colour
        SDL_RenderGeometry(renderer, texture, tris.data(), static_cast<int>(tris.size()), nullptr, 0);
    }

    // First settles what to draw: a loaded picture, a tinted panel for a sprite without a usable
    // picture, or a plain rectangle when there is no sprite. Then the image type decides how:
    // sliced, partly filled, or whole. Cases that need no special handling fall through to the
    // whole draw at the end.
    void drawImage(const Image& image, const Rect& r, const Color& c) {
        SDL_FRect dst = toScreen(r);
        const SpritePtr& sprite = drawnSprite(image);
        SDL_Texture* texture = nullptr;
        int texW = 0, texH = 0;
        // A sprite without a picture gives a null pointer, one that failed to load gives an entry
        // with a null texture. Both leave texture null and so take the panel look.
        if (const ImageTexture* t = sprite ? spriteTexture(*sprite) : nullptr) {
            texture = t->texture;
            texW = t->width;
            texH = t->height;
        }
        const bool panelLook = sprite && !texture;
        const Color shade = panelLook ? times(placeholderColor(sprite->path), c) : c;
        if (texture && image.preserveAspect() && texW > 0 && texH > 0) {
            // The smaller ratio makes the whole picture fit, and the rest is split evenly. A 100 x
            // 50 picture in a 200 x 200 target gets fit 2, becomes 200 x 100 and moves down by 50.
            const float fit = std::min(dst.w / texW, dst.h / texH);
            const float w = texW * fit, h = texH * fit;
            dst = {dst.x + (dst.w - w) * 0.5f, dst.y + (dst.h - h) * 0.5f, w, h};
        }

        // A picture under 3 pixels in either direction has no thirds to cut and is stretched whole
        // below.
        if (texture && image.type() == ImageType::Sliced && texW >= 3 && texH >= 3) {
            drawSliced(texture, texW, texH, dst, shade);
            return;
        }
        if (image.type() == ImageType::Filled) {
            const float amount = image.fillAmount();
            // Nothing is drawn at 0 or less. At 1 or more none of the partial branches apply, and
            // the image goes through the whole draw below.
            if (amount <= 0.0f) return;
            const FillMethod m = image.fillMethod();
            if (m != FillMethod::Horizontal && m != FillMethod::Vertical) {
                if (amount < 1.0f) {
                    // A null texture makes drawFan paint the bare colour, which is the case for an
                    // image without a sprite or when the panel is missing.
                    SDL_Texture* t = texture ? texture : (panelLook ? panel : nullptr);
                    drawFan(radialFan(m, image.fillOrigin(), image.fillClockwise(), amount), dst, t, shade);
                    return;
                }
            } else if (amount < 1.0f) {
                // Keep the filled part of both the picture and the rectangle.
                SDL_FRect part = dst;
                SDL_Rect src{0, 0, texW, texH};
                if (m == FillMethod::Horizontal) {
                    part.w = dst.w * amount;
                    // Source and target shrink by the same share, so the picture is cut, not
                    // squeezed. 30% of a 200 pixel wide picture is 60 columns; with origin 1 they
                    // start at column 140 and stay at the right edge.
                    src.w = static_cast<int>(std::lround(texW * amount));
                    if (image.fillOrigin() == 1) {
                        part.x = dst.x + dst.w - part.w;
                        src.x = texW - src.w;
                    }
                } else {
                    part.h = dst.h * amount;
                    src.h = static_cast<int>(std::lround(texH * amount));
                    // Target y points down, so keeping the top needs no shift, while keeping the
                    // bottom does: a quarter of a height of 100 starts 75 further down.
                    if (image.fillOrigin() != 1) {  // from the bottom
                        part.y = dst.y + dst.h - part.h;
                        src.y = texH - src.h;
                    }
                }
                if (texture) {
                    tint(texture, shade);
                    SDL_RenderCopyF(renderer, texture, &src, &part);
                } else if (panelLook) {
                    // The panel is drawn at the reduced size, so a partly filled placeholder keeps
                    // rounded corners on all sides instead of being cut off.
                    drawPanel(part, shade);
                } else {
                    fill(part, shade);
                }
                return;
            }
        }
        if (texture) {
            tint(texture, shade);
            SDL_RenderCopyF(renderer, texture, nullptr, &dst);
        } else if (panelLook) {
            drawPanel(dst, shade);
        } else {
            fill(dst, shade);
        }
    }

    void drawText(const Text& t, const Rect& r, float scaleY, const Color& c) {
        const SDL_FRect dst = toScreen(r);
        // The rectangle already contains the object's scale, but the font size does not, so scaleY
        // is applied here: size 30 at box scale 0.5 and scaleY 2 is 30 pixels. Text that rounds to
        // less than one pixel is skipped.
        const int px = static_cast<int>(std::lround(t.fontSize() * box.scale * scaleY));
        if (px < 1) return;
        text->draw(t.runs(), {c.r, c.g, c.b, 1.0f}, c.a, px, t.alignment(), dst.x, dst.y, dst.w, dst.h);
    }

    void drawInputField(const InputField& field, const Rect& r, float scaleY) {
        const SDL_FRect dst = toScreen(r);
        // Long text stays inside the field.
        SDL_Rect current{}, inner{};
        // Starts from the clip already set for the item, so a field inside a mask stays within
        // that mask. The narrower clip is left in place on return: render sets a new one for each
        // following item and clears it at the end.
        SDL_RenderGetClipRect(renderer, &current);
        const SDL_Rect own{static_cast<int>(std::floor(dst.x)), static_cast<int>(std::floor(dst.y)),
                           static_cast<int>(std::ceil(dst.w)), static_cast<int>(std::ceil(dst.h))};
        if (!SDL_IntersectRect(&current, &own, &inner)) return;
        SDL_RenderSetClipRect(renderer, &inner);
        const float pad = 12.0f * box.scale;
        // The font follows the field's height within limits: 60 units give 27, while 20 would give
        // 9 and is raised to 14, and 100 would give 45 and is lowered to 40.
        const float fontUnits = std::clamp(r.height * 0.45f, 14.0f, 40.0f);
        const int px = static_cast<int>(std::lround(fontUnits * box.scale * scaleY));
        if (px < 1) return;
        std::vector<TextRun> runs;
        Color c = Color::fromBytes(32, 32, 32);
        if (field.showsPlaceholder()) {
            if (!field.placeholder().empty()) runs.push_back({field.placeholder(), std::nullopt});
            c = Color::fromBytes(128, 128, 128);
        } else {
            runs.push_back({field.displayText(), std::nullopt});
        }
        if (field.isFocused()) {
            // Focus replaces the hint with the caret alone. The caret is an ordinary text run
            // after the typed text and brings its own dark colour, since c is still the hint's
            // grey here.
            if (field.showsPlaceholder()) runs.clear();
            runs.push_back({"|", Color::fromBytes(32, 32, 32)});
        }
        if (runs.empty()) return;
        // The layout box is four times the padded width, so long text can run on past the field's
        // right edge, where the clip set above cuts it.
        text->draw(runs, c, field.isInteractable() ? 1.0f : kDisabledAlpha, px, TextAnchor::MiddleLeft,
                   dst.x + pad, dst.y, std::max(dst.w - 2.0f * pad, 1.0f) * 4.0f, dst.h);
    }

    // A scene sprite through the main camera: centred on its position, its world size times its scale.
    void drawSprite(const SpriteRenderer& sr, const Camera& camera) {
        const Transform& t = sr.gameObject().transform();
        const Vec3 s = t.lossyScale();
        if (s.x == 0.0f || s.y == 0.0f) return;
        const Vec3 centre = camera.worldToScreenPoint(t.position());
        const Vec2 size = sr.worldSize();
        // World size times scale times pixels per unit gives canvas units: 0.5 at scale 2 and 100
        // per unit is 100 wide. The sign of the scale is dropped here and comes back as a flip
        // below.
        const float w = size.x * std::fabs(s.x) * camera.pixelsPerUnit();
        const float h = size.y * std::fabs(s.y) * camera.pixelsPerUnit();
        const Rect onCanvas{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        // Much of the map lies beyond the view: what cannot reach the canvas costs nothing.
        if (onCanvas.x > kCanvasWidth || onCanvas.y > kCanvasHeight || onCanvas.x + w < 0.0f || onCanvas.y + h < 0.0f)
            return;
        const SDL_FRect dst = toScreen(onCanvas);
        const SpritePtr& sprite = sr.sprite();
        const ImageTexture* picture = sprite ? spriteTexture(*sprite) : nullptr;
        SDL_Texture* texture = picture ? picture->texture : nullptr;
        if (!texture) {
            // A picture still to come is one stretched panel (hundreds of these move every frame); a
            // sprite-less renderer (a health bar) is its plain colour.
            if (!sprite || !panel) {
                fill(dst, sr.color());
                return;
            }
            tint(panel, times(placeholderColor(sprite->path), sr.color()));
            SDL_RenderCopyF(renderer, panel, nullptr, &dst);
            return;
        }
        tint(texture, sr.color());
        int flip = SDL_FLIP_NONE;
        // A negative scale mirrors the picture, and so does the flip flag; together they cancel
        // out, so only a difference between them flips.
        if (sr.flipX() != (s.x < 0.0f)) flip |= SDL_FLIP_HORIZONTAL;
        if (sr.flipY() != (s.y < 0.0f)) flip |= SDL_FLIP_VERTICAL;
        // SDL turns clockwise for positive angles, so the sign is reversed. The null centre makes
        // it turn about the middle of dst.
        SDL_RenderCopyExF(renderer, texture, nullptr, &dst, -t.rotation(), nullptr, static_cast<SDL_RendererFlip>(flip));
    }

    // Sets the clip for an item; false when nothing of it can show.
    bool clipTo(const DrawItem& item) {
        SDL_Rect clip = canvasClip;
        if (item.clipped) {
            const SDL_FRect f = toScreen(item.clip);
            // Both edges are rounded outwards before the width is taken, so pixels covered only in
            // part stay visible: x 10.9 and width 5.2 span 10 to 17, which is 7 pixels.
            const SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)),
                             static_cast<int>(std::ceil(f.x + f.w)) - static_cast<int>(std::floor(f.x)),
                             static_cast<int>(std::ceil(f.y + f.h)) - static_cast<int>(std::floor(f.y))};
            if (!SDL_IntersectRect(&canvasClip, &r, &clip)) return false;
        }
        // An empty clip rectangle would switch clipping off in SDL, so it is refused above.
        SDL_RenderSetClipRect(renderer, &clip);
        return true;
    }

    void drawItem(const DrawItem& item) {
        const Graphic& g = *item.graphic;
        const GameObject& o = g.gameObject();
        Rect r;
        float scaleY = 1.0f;
        if (!drawnRect(o, g.canvasRect(), r, scaleY)) return;
        // A mask can hide its own graphic. Only the drawing of that graphic is skipped; other
        // items carry their clip in their own DrawItem.
        if (const auto* m = o.getComponent<Mask>(); m && !m->showMaskGraphic()) return;
        const Color c = drawnColor(g);
        if (const auto* image = dynamic_cast<const Image*>(&g)) {
            drawImage(*image, r, c);
        } else if (const auto* t = dynamic_cast<const Text*>(&g)) {
            drawText(*t, r, scaleY, c);
        }
    }

    // Renders a whole frame into the current target, the canvas placed by box.
    void render(Engine* engine) {
        // The bars lie outside the canvas, so no clip may be in force while they are painted.
        SDL_RenderSetClipRect(renderer, nullptr);
        // Depends on box, which the caller must have set for this target beforehand.
        const SDL_FRect canvas = toScreen({0.0f, 0.0f, kCanvasWidth, kCanvasHeight});
        canvasClip = {static_cast<int>(std::lround(canvas.x)), static_cast<int>(std::lround(canvas.y)),
                      static_cast<int>(std::lround(canvas.w)), static_cast<int>(std::lround(canvas.h))};
        // One pass over the target: cleared in the canvas colour, then only the bars painted.
        SDL_SetRenderDrawColor(renderer, kCanvasColor.r, kCanvasColor.g, kCanvasColor.b, kCanvasColor.a);
        SDL_RenderClear(renderer);
        int targetW = 0, targetH = 0;
        // A screenshot draws into a texture whose size is unrelated to the window's, so the bars
        // are measured against whichever target is current.
        if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
            SDL_QueryTexture(target, nullptr, nullptr, &targetW, &targetH);
        else
            SDL_GetRendererOutputSize(renderer, &targetW, &targetH);
        // Left, right, top and bottom. With the canvas 720 wide at x 140 in a target 1000 wide,
        // the right bar starts at 860 and is 140 wide. Bars without any width or height are
        // skipped below.
        const SDL_Rect bars[4] = {
            {0, 0, canvasClip.x, targetH},
            {canvasClip.x + canvasClip.w, 0, targetW - canvasClip.x - canvasClip.w, targetH},
            {0, 0, targetW, canvasClip.y},
            {0, canvasClip.y + canvasClip.h, targetW, targetH - canvasClip.y - canvasClip.h},
        };
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
        // Without an engine the frame is just background and bars. An empty canvas must stop here
        // as well, since an empty clip would turn clipping off.
        if (!engine || canvasClip.w <= 0 || canvasClip.h <= 0) return;

        // The scene lies under every window layer; without a main camera nothing sees it.
        if (const Camera* camera = Camera::main()) {
            SDL_RenderSetClipRect(renderer, &canvasClip);
            for (SpriteRenderer* sr : spriteDrawList(*engine)) drawSprite(*sr, *camera);
        }
        const std::vector<DrawItem> items = uiDrawList(*engine);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const DrawItem& item = items[i];
            // Skipping a hidden item also skips the input field text that would follow it.
            if (!clipTo(item)) continue;
            drawItem(item);
            // An input field's text goes over the last graphic of its object.
            const GameObject& o = item.graphic->gameObject();
            // Identity is compared by address, and an object's graphics are expected next to each
            // other in the list. For items of objects A, A, B the text of A is drawn after the
            // second item, above its background.
            const bool lastOfObject = i + 1 == items.size() || &items[i + 1].graphic->gameObject() != &o;
            if (lastOfObject)
                if (const auto* field = o.getComponent<InputField>()) {
                    Rect r;
                    float scaleY = 1.0f;
                    if (drawnRect(o, o.transform().worldRect(), r, scaleY)) drawInputField(*field, r, scaleY);
                }
        }
        SDL_RenderSetClipRect(renderer, nullptr);
    }

    // Opposite keys cancel out, as right and left together give 1 - 1 = 0. The letter keys are
    // ignored while an input field has the focus, so typing does not move anything; the arrows
    // still count.
    void updateAxes() {
        const bool letters = Input::focusedField() == nullptr;
        auto down = [&](SDL_Scancode arrow, SDL_Scancode letter) {
            return held.count(arrow) > 0 || (letters && held.count(letter) > 0);
        };
        horizontal = (down(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) ? 1.0f : 0.0f) -
                     (down(SDL_SCANCODE_LEFT, SDL_SCANCODE_A) ? 1.0f : 0.0f);
        vertical = (down(SDL_SCANCODE_UP, SDL_SCANCODE_W) ? 1.0f : 0.0f) -
                   (down(SDL_SCANCODE_DOWN, SDL_SCANCODE_S) ? 1.0f : 0.0f);
        Input::setAxisRaw("Horizontal", horizontal);
        Input::setAxisRaw("Vertical", vertical);
    }

    // Text entry (and the input method) is on exactly while an input field has the focus.
    void updateTextInput() {
        InputField* field = Input::focusedField();
        // Acts only when the focus and SDL's own state disagree, so it can be called after every
        // event. The rectangle tells the input method where the field is and is set before text
        // entry starts.
        if (field && !SDL_IsTextInputActive()) {
            const SDL_FRect f = toScreen(field->gameObject().transform().worldRect());
            SDL_Rect r{static_cast<int>(f.x), static_cast<int>(f.y), static_cast<int>(f.w), static_cast<int>(f.h)};
            SDL_SetTextInputRect(&r);
            SDL_StartTextInput();
        } else if (!field && SDL_IsTextInputActive()) {
            SDL_StopTextInput();
        }
    }
};

Frontend::Frontend() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Frontend::~Frontend() = default;

// Checks the environment first, then starts the video subsystem briefly to see which driver SDL
// picks. SDL counts these starts, so the matching quit leaves the video of an already open window
// running.
bool Frontend::displayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // One of the two variables is enough, and a variable that is set but empty counts as unset.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool real = driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0 &&
                      SDL_GetNumVideoDisplays() > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return real;
}

// Brings up video, window, renderer and text in that order, each needing the one before. A failure
// at any step goes through fail, which records the reason and takes down whatever was already
// built, so the front end is either fully open or closed.
bool Frontend::open(int width, int height, std::string* error, bool vsync) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        platform::logError("window: " + why);
        impl_->shutDown();
        return false;
    };
    // Closing first keeps the old handles from being overwritten and lost. It also happens before
    // the size check, so a call with a bad size ends with no window.
    if (isOpen()) close();
    if (width <= 0 || height <= 0) return fail("window size must be positive");
    // The host loop handles signals itself; clicks that focus the window also count.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL reads this hint when a texture is created, so it must be set before the panel and any
    // picture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(std::string("no video: ") + SDL_GetError());
    impl_->videoStarted = true;
    // Without a display SDL falls back to drivers that draw nowhere: that is no window for a person.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)
        return fail("no display to open a window on");
    IMG_Init(IMG_INIT_PNG);
    impl_->window = SDL_CreateWindow("vornakel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE);
    if (!impl_->window) return fail(std::string("cannot open the window: ") + SDL_GetError());
    const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    // Tries hardware drawing first and falls back to software. Both ask for render targets, which
    // screenshot needs.
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | flags);
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE | flags);
    if (!impl_->renderer) return fail(std::string("no renderer: ") + SDL_GetError());
    // The result is not checked, because drawing works without the panel texture.
    impl_->makePanelTexture();
    impl_->text = std::make_unique<TextRenderer>(impl_->renderer);
    SDL_StopTextInput();  // on only while an input field has the focus
    return true;
}

// The renderer is the last handle that open cannot do without, so it stands for the whole window.
bool Frontend::isOpen() const { return impl_->renderer != nullptr; }

void Frontend::close() {
    // Must come before shutDown, while the video subsystem is still running.
    if (isOpen() && SDL_IsTextInputActive()) SDL_StopTextInput();
    impl_->shutDown();
}

// Empties SDL's queue, forwards what matters to the engine and Input, and finally derives the axes
// from the held keys. Does nothing while closed.
void Frontend::pumpEvents(Engine& engine) {
    if (!isOpen()) return;
    Impl& d = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                platform::quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        // SDL also sends SDL_QUIT when its last window closes, so one click can
                        // lead to two quit calls.
                        platform::quit();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        engine.sendApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        d.held.clear();  // keys released elsewhere would stay down
                        engine.sendApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The flag pairs each pause with one resume. Several events can announce
                        // the same return, and a newly opened window reports SHOWN without having
                        // been minimized; only the first event after a pause gets through.
                        if (!d.minimized) {
                            d.minimized = true;
                            engine.sendApplicationPause(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (d.minimized) {
                            d.minimized = false;
                            engine.sendApplicationPause(false);
                        }
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                d.mouse = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                if (e.button.button == SDL_BUTTON_LEFT) {
                    const Vec2 p = d.mouseToCanvas(d.mouse.x, d.mouse.y);
                    Input::pointerDown(p.x, p.y);
                }
                break;
            case SDL_MOUSEMOTION:
                d.mouse = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
                // Movement is passed on only during a press, but the position is stored either
                // way, since the wheel needs it.
                if (Input::isPointerDown()) {
                    const Vec2 p = d.mouseToCanvas(d.mouse.x, d.mouse.y);
                    Input::pointerMove(p.x, p.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                d.mouse = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
                if (e.button.button == SDL_BUTTON_LEFT && Input::isPointerDown()) {
                    const Vec2 p = d.mouseToCanvas(d.mouse.x, d.mouse.y);
                    Input::pointerUp(p.x, p.y);
                }
                break;
            case SDL_MOUSEWHEEL: {
                // preciseY keeps the fractions of smooth scrolling. A flipped direction arrives
                // with the opposite sign, which is turned back here.
                float steps = e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                const Vec2 p = d.mouseToCanvas(d.mouse.x, d.mouse.y);
                if (steps != 0.0f) Input::scroll(p.x, p.y, steps);
                break;
            }
            case SDL_TEXTINPUT:
                Input::typeText(e.text.text);
                break;
            case SDL_KEYDOWN:
                // A key held down repeats this event. The set absorbs the repeats, while Backspace
                // acts on each one and keeps deleting.
                d.held.insert(e.key.keysym.scancode);
                if (e.key.keysym.sym == SDLK_BACKSPACE) Input::backspace();
                if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) Input::submit();
                break;
            case SDL_KEYUP:
                d.held.erase(e.key.keysym.scancode);
                break;
            default:
                break;
        }
        // A click may have focused or left an input field: typed text that follows must find it.
        d.updateTextInput();
    }
    // Runs after the queue is empty, so the axes show the final state: a key pressed and released
    // within one call leaves its axis at 0.
    d.updateAxes();
}

void Frontend::draw(Engine& engine) {
    if (!isOpen()) return;
    Impl& d = *impl_;
    if (d.minimized) {
        SDL_Delay(16);  // nothing is shown and vsync does not pace a hidden window
        return;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(d.renderer, &w, &h);
    // Refitted every frame because the window can be resized at any time.
    d.box = fitCanvas(w, h);
    d.render(&engine);
    SDL_RenderPresent(d.renderer);
}

// Draws the current frame anew at canvas size, so the picture does not depend on the window's size
// or bars, and writes it as a PNG.
bool Frontend::screenshot(const std::string& pngPath, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        platform::logError("screenshot " + pngPath + ": " + why);
        return false;
    };
    if (!isOpen()) return fail("no window");
    Impl& d = *impl_;
    const int w = static_cast<int>(kCanvasWidth);
    const int h = static_cast<int>(kCanvasHeight);
    SDL_Texture* target = SDL_CreateTexture(d.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return fail(std::string("no canvas texture: ") + SDL_GetError());
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool read = false;
    if (shot && SDL_SetRenderTarget(d.renderer, target) == 0) {
        // render reads the shared box, so the window's placement is set aside and put back
        // afterwards.
        const Letterbox windowBox = d.box;
        d.box = Letterbox{};  // the canvas at its own size
        d.render(Engine::currentOrNull());
        // SDL reads from the current target, so this must come before the switch back to the
        // window.
        read = SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
        SDL_SetRenderTarget(d.renderer, nullptr);
        d.box = windowBox;
    }
    SDL_DestroyTexture(target);
    if (!read) {
        // The message is copied before further SDL calls can replace it.
        const std::string why = std::string("cannot read the canvas: ") + SDL_GetError();
        if (shot) SDL_FreeSurface(shot);
        return fail(why);
    }
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(pngPath).parent_path();
    // A plain file name has no parent to create. A failure here is not reported by itself; the
    // save that follows then fails and reports.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    const bool saved = IMG_SavePNG(shot, pngPath.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!saved) return fail(std::string("cannot write the file: ") + IMG_GetError());
    return true;
}

// Answers with the values of the last updateAxes; an unknown name gives 0.
float Frontend::rawAxis(std::string_view axis) const {
    if (axis == "Horizontal") return impl_->horizontal;
    if (axis == "Vertical") return impl_->vertical;
    return 0.0f;
}

// The reverse of mouseToCanvas. Without a window it only turns y over, so (100, 1180) becomes
// (100, 100).
void Frontend::canvasToWindow(float canvasX, float canvasY, float& windowX, float& windowY) const {
    windowX = canvasX;
    windowY = kCanvasHeight - canvasY;
    if (!isOpen()) return;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(impl_->window, &ww, &wh);
    SDL_GetRendererOutputSize(impl_->renderer, &ow, &oh);
    const Vec2 px = fitCanvas(ow, oh).toWindow({canvasX, canvasY});
    // Goes from output pixels back to window points: pixel 200 of 800 in a 400 point window is
    // 100.
    windowX = ow > 0 ? px.x * ww / ow : px.x;
    windowY = oh > 0 ? px.y * wh / oh : px.y;
}

std::size_t Frontend::cachedGlyphs() const { return impl_->text ? impl_->text->cachedGlyphs() : 0; }

}  // namespace engine
