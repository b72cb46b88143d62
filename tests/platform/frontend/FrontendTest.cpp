/*
 * Checks the SDL frontend, first its plain calculations and the case without a display, then a
 * real window on a private X server. Window tests build widgets through fixture helpers, push SDL
 * events into SDL's own queue and call frame(), which pumps events, runs the engine and draws;
 * then they read pixels from a screenshot or look at widget state. Widgets, Shot and the mouse
 * helper use canvas coordinates, 720 x 1280 with y up, whatever the window's size. Input and the
 * quit request are process-wide, so the fixture resets them around each test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/frontend/DrawnPlacement.h"
#include "platform/frontend/Frontend.h"
#include "platform/frontend/Letterbox.h"
#include "platform/frontend/Placeholder.h"
#include "platform/log/Log.h"
#include "platform/widgets/Widgets.h"
#include "tests/platform/frontend/XvfbDisplay.h"

using namespace engine;

namespace {

// ---- without a display ----

TEST(FrontendLetterbox, FitsTheCanvasAndMapsPointsBothWays) {
    struct Case {
        int w, h;
        float scale, x, y;
    };
    // The scale is the smaller of the two ratios and the rest is split into equal bars. For 1000 x
    // 960, 1000/720 is about 1.39 and 960/1280 is 0.75, so the canvas is 540 wide and (1000 - 540)
    // / 2 = 230 remains on each side. For 540 x 1200 it is 960 high, which leaves 120 above and
    // below.
    const Case cases[] = {
        {540, 960, 0.75f, 0.0f, 0.0f},     // the default window: exact fit
        {1000, 960, 0.75f, 230.0f, 0.0f},  // wide: bars left and right
        {540, 1200, 0.75f, 0.0f, 120.0f},  // tall: bars above and below
        {0, 960, 0.0f, 0.0f, 0.0f},        // no area: nothing drawn
    };
    for (const Case& c : cases) {
        const Letterbox box = fitCanvas(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.x, c.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(box.y, c.y) << c.w << "x" << c.h;
        // At scale 0 the whole canvas falls on one point, so there is no way back from window to
        // canvas to check.
        if (box.scale == 0.0f) continue;
        // y up on the canvas, y down in the window; the round trip is exact.
        const Vec2 top = box.toWindow({0.0f, kCanvasHeight});
        // The canvas's upper left corner must land exactly where the bars end.
        EXPECT_FLOAT_EQ(top.x, c.x);
        EXPECT_FLOAT_EQ(top.y, c.y);
        // In the 540 x 960 window, canvas (100, 200) becomes window (75, 810), since (1280 - 200)
        // * 0.75 = 810, and must come back unchanged.
        const Vec2 back = box.toCanvas(box.toWindow({100.0f, 200.0f}).x, box.toWindow({100.0f, 200.0f}).y);
        EXPECT_NEAR(back.x, 100.0f, 1e-3f);
        EXPECT_NEAR(back.y, 200.0f, 1e-3f);
    }
    // A pixel in a bar lies outside the canvas, so it hits no widget.
    EXPECT_LT(fitCanvas(1000, 960).toCanvas(10.0f, 480.0f).x, 0.0f);
}

TEST(FrontendPlaceholder, ColourFollowsThePathAndCornersAreRound) {
    const Color a = placeholderColor("Images/Common/frame_bg");
    EXPECT_EQ(a, placeholderColor("Images/Common/frame_bg"));
    const Color b = placeholderColor("Images/Icon/coin");
    // Sums the three channel differences, so two paths may share one channel and still count as
    // distinct.
    const float diff = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    EXPECT_GT(diff, 0.1f);
    for (const Color& c : {a, b}) {
        EXPECT_EQ(c.a, 1.0f);
        // Bounds on the brightest channel keep a placeholder from being nearly black or glaring.
        const float bright = std::max({c.r, c.g, c.b});
        EXPECT_GE(bright, 0.45f);
        EXPECT_LE(bright, 0.85f);
    }
    // The mask is one byte per pixel, row after row, so pixel (x, y) of this 32 x 32 mask is at y
    // * 32 + x; index 31 ends the first row and 31 * 32 + 31 is the last pixel.
    const std::vector<std::uint8_t> m = roundedCornerMask(32, 8.0f);
    EXPECT_EQ(m[0], 0);                  // corner pixel outside the arc
    EXPECT_EQ(m[31], 0);
    EXPECT_EQ(m[31 * 32 + 31], 0);
    EXPECT_EQ(m[16 * 32 + 0], 255);      // middle of an edge
    EXPECT_EQ(m[16 * 32 + 16], 255);     // centre
}

TEST(FrontendDisplay, NoDisplayMeansHeadless) {
    // Holds the old value as a string of its own, because the pointer from getenv need not survive
    // unsetenv. An empty optional means the variable was not set and must stay that way.
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    } saved[] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}};
    for (Saved& s : saved) {
        if (const char* v = std::getenv(s.name)) s.value = v;
        unsetenv(s.name);
    }
    // From here to the restoring loop the checks are EXPECT, not ASSERT: an ASSERT would return at
    // once and leave the variables cleared for later tests.
    EXPECT_FALSE(Frontend::displayAvailable());
    Frontend f;
    std::string error;
    EXPECT_FALSE(f.open(540, 960, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(f.isOpen());
    for (Saved& s : saved)
        if (s.value) setenv(s.name, s.value->c_str(), 1);
}

// ---- in a window on a private X server ----

struct Rgb {
    // Signed integers, so that the differences taken in same() can go below zero.
    int r, g, b;
};

// A screenshot read back from its file. It owns the SDL surface and frees it in the destructor, so
// it is handed round by unique_ptr and not copied.
class Shot {
public:
    explicit Shot(const std::string& file) {
        // A file that cannot be read leaves the surface null. Check ok() first, since the other
        // methods use the surface without looking.
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (loaded) {
            // Converts to one known layout of 32 bits a pixel, which at() relies on when it shifts
            // the channels out.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Shot() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // Canvas coordinates, y up.
    Rgb at(int x, int y) const {
        // SDL stores the top row first. Canvas y 0 is therefore row 1279 of a picture 1280 high,
        // and y 730 is row 549.
        const int row = surface_->h - 1 - y;
        // The pitch counts bytes and may include padding, so the row offset is added to a byte
        // pointer before the cast to pixels.
        const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch);
        const Uint32 v = p[x];
        return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)};
    }
    template <class F>
    int count(const Rect& r, F pred) const {
        int n = 0;
        // The right and upper bounds are excluded: {0, 0, 720, 280} covers x 0 to 719 and y 0 to
        // 279. Nothing is clipped, so the rectangle must lie inside the picture.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (pred(at(x, y))) ++n;
        return n;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Compares channel by channel. The default tolerance takes up rounding in blending and scaling;
// pass 0 where the pixel must be untouched.
bool same(Rgb a, Rgb b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
// Uses the platform's own conversion, so that expected values round the same way as drawn ones.
Rgb bytes(const Color& c) { return {colorChannelByte(c.r), colorChannelByte(c.g), colorChannelByte(c.b)}; }

// The colour of canvas pixels on which nothing is drawn. It has to equal the frontend's clear
// colour, since many checks below tell "drawn" from "not drawn" by it.
const Rgb kBackground{24, 26, 32};

// Puts both kinds of callback into one list, so a test can check their order relative to each
// other.
class Probe : public Component {
public:
    std::vector<std::string> calls;
    void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

// One X server serves the whole suite, while the engine, the window and the scratch folder are new
// for each test. The widget helpers build on engine_, so they work only after SetUp.
class FrontendWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = new testing_support::XvfbDisplay(); }
    static void TearDownTestSuite() {
        delete display_;
        display_ = nullptr;
    }

    void SetUp() override {
        // Skipping returns from SetUp at once and leaves out the test body, but GoogleTest still
        // runs TearDown.
        if (!display_->ok()) GTEST_SKIP() << display_->reason();
        registerWidgets();
        Input::reset();
        platform::clearQuitRequest();
        engine_ = std::make_unique<Engine>();
        ASSERT_TRUE(Frontend::displayAvailable());
        std::string error;
        ASSERT_TRUE(frontend_.open(540, 960, &error, false)) << error;
        // Process id and test name together keep parallel runs and neighbouring tests out of each
        // other's files.
        dir_ = std::filesystem::temp_directory_path() /
               ("vk-frontend-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        // Let the window settle (shown, exposed, focused) before the test pushes its own events.
        frontend_.pumpEvents(*engine_);
        frontend_.draw(*engine_);
    }
    // Also runs after a skipped or failed SetUp, so it has to cope with a window that was never
    // opened and with dir_ still empty.
    void TearDown() override {
        frontend_.close();
        engine_.reset();
        Input::reset();
        platform::clearQuitRequest();
        // The error_code form of remove_all reports failure without throwing, so a leftover file
        // does not fail the test.
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }

    // The first call builds UIRoot and every layer in kUILayerNames, in that order; later calls
    // just look the name up. A test that needs no UI gets no UI tree.
    GameObject* layer(const std::string& name) {
        if (!uiRoot_) {
            uiRoot_ = full("UIRoot", nullptr);
            for (std::string_view n : kUILayerNames) full(std::string(n), uiRoot_);
        }
        return uiRoot_->find(name);
    }
    GameObject* full(const std::string& name, GameObject* parent) {
        GameObject* o = engine_->createObject(name, parent, true);
        o->transform().isRect = true;
        // Stretched over the parent, so a layer covers the whole canvas and positions inside it
        // are canvas positions.
        o->transform().stretch();
        return o;
    }
    // A rect object at (x, y, w, h) inside its parent's rectangle.
    GameObject* box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* o = engine_->createObject(name, parent, true);
        Transform& t = o->transform();
        t.isRect = true;
        // With anchors and pivot all at the lower left, x and y are the distance from the parent's
        // lower left corner. A label at (40, 140) in a panel at (60, 700) thus starts at canvas
        // (100, 840).
        t.anchorMin = t.anchorMax = {0.0f, 0.0f};
        t.pivot = {0.0f, 0.0f};
        t.anchoredPosition = {x, y, 0.0f};
        t.sizeDelta = {w, h};
        return o;
    }
    Text* text(GameObject* parent, const std::string& s, int size, Rect r) {
        auto* t = box("Label", parent, r.x, r.y, r.width, r.height)->addComponent<Text>();
        t->setText(s);
        t->setFontSize(size);
        t->setAlignment(TextAnchor::MiddleCenter);
        return t;
    }
    Button* button(const std::string& name, Rect r, Color c) {
        // The parent layer fills the canvas, so the rectangle is in canvas coordinates and the
        // same numbers can be passed to mouse() and Shot::at().
        GameObject* o = box(name, layer("NormalLayer"), r.x, r.y, r.width, r.height);
        o->addComponent<Image>()->setColor(c);
        return o->addComponent<Button>();
    }

    std::unique_ptr<Shot> screenshot() {
        const std::string file = (dir_ / "shot.png").string();
        std::string error;
        // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void. Each
        // call overwrites the same file, which is fine as a Shot holds its pixels in memory.
        EXPECT_TRUE(frontend_.screenshot(file, &error)) << error;
        auto shot = std::make_unique<Shot>(file);
        EXPECT_TRUE(shot->ok());
        return shot;
    }

    // A size x size PNG in the test's folder painted with the rectangles in order, as a sprite.
    SpritePtr pngSprite(const std::string& name, int size, std::vector<std::pair<SDL_Rect, Rgb>> fills) {
        const std::string png = (dir_ / (name + ".png")).string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        // Later rectangles paint over earlier ones. These coordinates are SDL's, with y running
        // down from the top, unlike the canvas coordinates used elsewhere.
        for (const auto& [rect, c] : fills) SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
        const bool saved = IMG_SavePNG(s, png.c_str()) == 0;
        SDL_FreeSurface(s);
        // A null result means the picture could not be made; callers assert on it before use.
        if (!saved) return nullptr;
        auto sprite = std::make_shared<Sprite>();
        sprite->path = "Images/Test/" + name;
        sprite->file = png;
        sprite->width = sprite->height = size;
        return sprite;
    }

    // SDL copies the event into its queue, so a local variable will do. SDL_PushEvent returns 1
    // when the event was queued and 0 when a filter dropped it. The ASSERT ends this helper only,
    // not the calling test.
    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void mouse(Uint32 type, float canvasX, float canvasY) {
        float wx = 0.0f, wy = 0.0f;
        // SDL reports the mouse in window pixels, so the canvas point is mapped first: (200, 360)
        // becomes (150, 690) in the 540 x 960 window. The cast drops fractions, so aim well inside
        // a widget.
        frontend_.canvasToWindow(canvasX, canvasY, wx, wy);
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(wx);
            e.motion.y = static_cast<Sint32>(wy);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = static_cast<Sint32>(wx);
            e.button.y = static_cast<Sint32>(wy);
        }
        push(e);
    }
    void key(Uint32 type, SDL_Keycode sym, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        // Sets both the key's meaning and its physical position, as a real SDL key event does, so
        // the result does not hang on which of them the frontend reads.
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        push(e);
    }
    void window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        push(e);
    }
    void frame() {
        // Events come before the engine's frame and drawing after it, so one call is enough for a
        // pushed event to act and to show. Tests that call pumpEvents alone check what takes
        // effect without an engine frame.
        frontend_.pumpEvents(*engine_);
        engine_->runFrame(1.0 / 60.0);
        frontend_.draw(*engine_);
    }

    static testing_support::XvfbDisplay* display_;
    std::unique_ptr<Engine> engine_;
    Frontend frontend_;
    std::filesystem::path dir_;
    GameObject* uiRoot_ = nullptr;
};

testing_support::XvfbDisplay* FrontendWindow::display_ = nullptr;

TEST_F(FrontendWindow, ScreenshotShowsPanelColouredTextAndButtonLooks) {
    GameObject* normal = layer("NormalLayer");
    GameObject* panel = box("Panel", normal, 60, 700, 600, 400);
    panel->addComponent<Image>()->setSprite(Resources::loadSprite("Images/Test/panel_frame"));
    Text* label = text(panel, "<color=#FF2020>红色</color>文字Text", 56, {40, 140, 520, 120});
    label->setColor(Color::white());

    const Color blue = Color::fromBytes(40, 140, 220);
    Button* enabled = button("Start", {60, 300, 280, 120}, blue);
    Button* disabled = button("Off", {380, 300, 280, 120}, blue);
    // Both buttons get the same blue, so any difference in the picture comes from their state.
    disabled->setInteractable(false);
    frame();

    auto shot = screenshot();
    // The picture has the canvas's size although the window is 540 x 960, which is why canvas
    // coordinates index it directly.
    ASSERT_EQ(shot->width(), 720);
    ASSERT_EQ(shot->height(), 1280);

    // The text area holds both the tag's red and the text's own white.
    const Rect textArea{100, 840, 520, 120};
    // Counts instead of single pixels, since the exact place of a glyph's strokes depends on the
    // font.
    EXPECT_GT(shot->count(textArea, [](Rgb p) { return p.r > 180 && p.g < 90 && p.b < 90; }), 50);
    EXPECT_GT(shot->count(textArea, [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; }), 50);
    // The placeholder panel shows its path's colour away from the text, and rounded corners.
    const Rgb panelColour = bytes(placeholderColor("Images/Test/panel_frame"));
    // This point is 30 in from the panel's lower left corner, past the rounding and below the
    // text, which starts at y 840. The next check takes the very corner, which the rounding leaves
    // uncovered.
    EXPECT_TRUE(same(shot->at(90, 730), panelColour));
    EXPECT_TRUE(same(shot->at(60, 700), kBackground));
    // An empty stretch of the canvas holds nothing drawn.
    EXPECT_EQ(shot->count({0, 0, 720, 280}, [](Rgb p) { return !same(p, kBackground, 0); }), 0);
    // Normal, pressed and disabled looks differ.
    const Rgb normalLook = shot->at(200, 360);
    EXPECT_TRUE(same(normalLook, bytes(blue)));
    const Rgb disabledLook = shot->at(520, 360);
    // Only blue is compared, as the strongest channel of this colour. The margins set the order
    // checked further down: normal brightest, then pressed, then disabled.
    EXPECT_LT(disabledLook.b, normalLook.b - 40);

    // No release follows, so the button is still held when the frame is drawn.
    mouse(SDL_MOUSEBUTTONDOWN, 200, 360);
    frame();
    ASSERT_TRUE(enabled->isPressed());
    const Rgb pressedLook = screenshot()->at(200, 360);
    EXPECT_LT(pressedLook.b, normalLook.b - 20);
    EXPECT_GT(pressedLook.b, disabledLook.b);
}

TEST_F(FrontendWindow, SpriteWithoutPictureIsLoggedOnceAndDrawnAsItsPanel) {
    // Starts capturing before the sprite is loaded, so a line written at load time counts as well
    // as one written while drawing.
    platform::LogCapture log;
    const SpritePtr missing = Resources::loadSprite("Images/Test/no_such_picture");
    ASSERT_TRUE(missing && missing->placeholder());
    for (float x : {40.0f, 300.0f})
        box("Icon", layer("NormalLayer"), x, 900, 200, 200)->addComponent<Image>()->setSprite(missing);
    // The SpriteRenderer is seen through a camera, unlike the two Images, so this brings in the
    // second way of drawing a sprite.
    GameObject* camera = engine_->createObject("Main Camera");
    camera->transform().localPosition = {0.0f, 0.0f, -10.0f};
    camera->addComponent<Camera>();
    engine_->createObject("Monster")->addComponent<SpriteRenderer>()->setSprite(missing);
    frame();
    frame();

    int lines = 0;
    for (const auto& line : log.lines())
        if (line.text.find("Images/Test/no_such_picture") != std::string::npos) {
            ++lines;
            EXPECT_EQ(line.level, platform::LogLevel::Error);
        }
    // Two Images and one SpriteRenderer over two frames still give a single line for the path.
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(same(screenshot()->at(140, 1000), bytes(placeholderColor("Images/Test/no_such_picture"))));
}

TEST_F(FrontendWindow, SlicedPictureKeepsItsBorderAndStretchesItsMiddle) {
    // 12 x 12: a red 2 x 2 corner at the top left, a blue edge two pixels wide below it, green elsewhere
    // (the slices lie 4 pixels in, inside plain green, as in any sliced picture).
    const SpritePtr sprite = pngSprite("sliced", 12, {{{0, 0, 12, 12}, {0, 200, 0}},
                                                      {{0, 2, 2, 10}, {0, 0, 220}},
                                                      {{0, 0, 2, 2}, {220, 0, 0}}});
    ASSERT_TRUE(sprite);
    // The panel covers x 60 to 660 and y 300 to 900, so (60, 899) is its top left pixel.
    Image* panel = box("Panel", layer("NormalLayer"), 60, 300, 600, 600)->addComponent<Image>();
    panel->setSprite(sprite);
    panel->setType(ImageType::Sliced);
    frame();

    // The edge stays 2 canvas units wide on a panel 600 wide; stretched whole it would be 100.
    auto shot = screenshot();
    EXPECT_TRUE(same(shot->at(60, 899), {220, 0, 0}, 30));
    EXPECT_TRUE(same(shot->at(60, 600), {0, 0, 220}, 30));
    // This point is 20 in from the left edge. Stretched whole, the two blue pixels of twelve would
    // reach 600 * 2 / 12 = 100 units in and it would be blue; the same reckoning holds for the red
    // corner in the next check.
    EXPECT_TRUE(same(shot->at(80, 600), {0, 200, 0}, 8));
    EXPECT_TRUE(same(shot->at(80, 899), {0, 200, 0}, 8));
    EXPECT_TRUE(same(shot->at(360, 600), {0, 200, 0}, 8));
}

// The measuring call breaks and places lines as the drawing does: every drawn text pixel lies in a
// measured glyph box, and every line holds drawn pixels.
TEST_F(FrontendWindow, MeasuredInkIsWhereTheTextIsDrawn) {
    GameObject* normal = layer("NormalLayer");
    Text* wrapped = text(normal, "一行放不下的长文字会在框的宽度处折到下一行 wraps at words too", 30, {100, 600, 300, 400});
    wrapped->setAlignment(TextAnchor::UpperLeft);
    Text* right = text(normal, "Lv12 <color=#40FF40>右</color>", 24, {100, 300, 500, 60});
    right->setAlignment(TextAnchor::MiddleRight);
    frame();
    auto shot = screenshot();
    // Built without a renderer: measuring needs none, and the test compares this separate object's
    // result with what the window drew.
    TextRenderer measurer(nullptr);
    for (Text* t : {wrapped, right}) {
        SCOPED_TRACE(t->text());
        MeasuredText m;
        ASSERT_TRUE(measureDrawnText(*t, measurer, m));
        std::set<int> lines;
        for (const TextInk::Glyph& g : m.ink) lines.insert(g.line);
        if (t == wrapped) {
            // Makes sure the text really wraps, since the checks below would prove little on a
            // single line.
            EXPECT_GE(lines.size(), 3u);
        }
        // Allows one pixel around each glyph box for smoothed edges and rounding.
        auto inside = [&](int x, int y) {
            return std::any_of(m.ink.begin(), m.ink.end(), [&](const TextInk::Glyph& g) {
                return x >= g.box.x - 1 && x <= g.box.x + g.box.width + 1 && y >= g.box.y - 1 &&
                       y <= g.box.y + g.box.height + 1;
            });
        };
        int drawn = 0, stray = 0;
        // Looks beyond the measured box, 40 above and below and 20 to each side, so that text
        // drawn outside it is found.
        for (int y = static_cast<int>(m.box.y) - 40; y < static_cast<int>(m.box.y + m.box.height) + 40; ++y)
            for (int x = static_cast<int>(m.box.x) - 20; x < static_cast<int>(m.box.x + m.box.width) + 20; ++x) {
                // Shot::at() has no bounds check, so points off the canvas are dropped first. The
                // tolerance of 40 passes over the faintest edge pixels.
                if (x < 0 || y < 0 || x >= 720 || y >= 1280 || same(shot->at(x, y), kBackground, 40)) continue;
                ++drawn;
                if (!inside(x, y)) ++stray;
            }
        // Keeps the next check from passing on an empty picture. There one stray in a hundred is
        // allowed, rounded down: 250 drawn pixels allow 2.
        EXPECT_GT(drawn, 100);
        EXPECT_LE(stray, drawn / 100) << stray << " of " << drawn << " drawn pixels outside the measured ink";
        for (int line : lines) {
            int lit = 0;
            // A pixel in two overlapping glyph boxes counts twice, which does not matter for a
            // simple "is anything there".
            for (const TextInk::Glyph& g : m.ink)
                if (g.line == line)
                    lit += shot->count(g.box, [](Rgb p) { return !same(p, kBackground, 40); });
            EXPECT_GT(lit, 10) << "line " << line << " measured but not drawn";
        }
    }
}

TEST_F(FrontendWindow, ButtonShowsItsPressedAndDisabledPictures) {
    const SpritePtr normal = pngSprite("normal", 8, {{{0, 0, 8, 8}, {0, 200, 0}}});
    const SpritePtr pressed = pngSprite("pressed", 8, {{{0, 0, 8, 8}, {200, 0, 0}}});
    const SpritePtr disabled = pngSprite("disabled", 8, {{{0, 0, 8, 8}, {0, 0, 200}}});
    ASSERT_TRUE(normal && pressed && disabled);
    // White leaves the pictures' colours unchanged, so each pixel tells which picture was used.
    Button* withPictures = button("Pictures", {60, 300, 280, 120}, Color::white());
    withPictures->gameObject().getComponent<Image>()->setSprite(normal);
    withPictures->setPressedSprite(pressed);
    withPictures->setDisabledSprite(disabled);
    frame();
    EXPECT_TRUE(same(screenshot()->at(200, 360), {0, 200, 0}));

    // Each state's picture, shaded as any pressed or disabled button is.
    mouse(SDL_MOUSEBUTTONDOWN, 200, 360);
    frame();
    ASSERT_TRUE(withPictures->isPressed());
    // The pressed picture's red of 200 is darkened to 156, a factor of 0.78. Green at 0 shows that
    // the picture was swapped and not merely shaded.
    EXPECT_TRUE(same(screenshot()->at(200, 360), {156, 0, 0}, 3));
    // The release waits in the queue until frame(), so the button is already disabled when it
    // arrives.
    mouse(SDL_MOUSEBUTTONUP, 200, 360);
    withPictures->setInteractable(false);
    frame();
    const Rgb dimmed = screenshot()->at(200, 360);
    // Blue identifies the disabled picture, and low red and green rule out the other two. Limits
    // are used here because only the dimming matters, not its exact amount.
    EXPECT_GT(dimmed.b, 60);
    EXPECT_LT(dimmed.r, 20);
    EXPECT_LT(dimmed.g, 20);
}

TEST_F(FrontendWindow, PngSpritesAreTintedAndFilled) {
    // A plain green picture, written the way any PNG on disk would be.
    const SpritePtr sprite = pngSprite("green", 8, {{{0, 0, 8, 8}, {0, 200, 0}}});
    ASSERT_TRUE(sprite);

    auto image = [&](float x, float y) {
        auto* i = box("Img", layer("NormalLayer"), x, y, 200, 200)->addComponent<Image>();
        i->setSprite(sprite);
        return i;
    };
    image(40, 1000);
    image(260, 1000)->setColor({1.0f, 1.0f, 1.0f, 0.5f});
    Image* half = image(40, 700);
    half->setType(ImageType::Filled);
    half->setFillMethod(FillMethod::Horizontal);
    half->setFillAmount(0.5f);
    Image* quarter = image(260, 700);
    quarter->setType(ImageType::Filled);
    quarter->setFillMethod(FillMethod::Radial360);
    quarter->setFillOrigin(0);  // from the bottom, clockwise: the lower left quarter
    quarter->setFillAmount(0.25f);
    // A scene sprite through the main camera (100 canvas pixels a world unit, centred on the camera):
    // centred on its position, its picture's pixels times its scale.
    GameObject* camera = engine_->createObject("Main Camera");
    // The camera stands at z -10, in front of the sprites at z 0.
    camera->transform().localPosition = {0.0f, 0.0f, -10.0f};
    camera->addComponent<Camera>();
    GameObject* hero = engine_->createObject("Hero");
    // From the canvas centre (360, 640): 360 + 2.4 * 100 = 600 and 640 - 4.4 * 100 = 200.
    hero->transform().localPosition = {2.4f, -4.4f, 0.0f};  // canvas (600, 200)
    // The picture is 8 pixels wide, so a scale of 4 gives 32 and the sprite covers x 584 to 616
    // and y 184 to 216. The points checked below lie just inside two opposite corners and just
    // past the right edge.
    hero->transform().localScale = {4.0f, 4.0f, 1.0f};
    hero->addComponent<SpriteRenderer>()->setSprite(sprite);
    frame();

    auto shot = screenshot();
    EXPECT_TRUE(same(shot->at(140, 1100), {0, 200, 0}));
    // Half of each colour is added: red 24 / 2 = 12, green (200 + 26) / 2 = 113, blue 32 / 2 = 16.
    EXPECT_TRUE(same(shot->at(360, 1100), {12, 113, 16}, 3));  // half see-through over the background
    // The image spans x 40 to 240, so a fill of one half ends at 140: x 90 is filled and x 190 is
    // not.
    EXPECT_TRUE(same(shot->at(90, 800), {0, 200, 0}));
    EXPECT_TRUE(same(shot->at(190, 800), kBackground));
    // The centre is (360, 800). (300, 740) lies in the lower left quarter; the next two points lie
    // in the upper right and upper left, which a clockwise quarter turn from the bottom does not
    // reach.
    EXPECT_TRUE(same(shot->at(300, 740), {0, 200, 0}));
    EXPECT_TRUE(same(shot->at(420, 860), kBackground));
    EXPECT_TRUE(same(shot->at(300, 860), kBackground));
    EXPECT_TRUE(same(shot->at(585, 185), {0, 200, 0}));
    EXPECT_TRUE(same(shot->at(614, 214), {0, 200, 0}));
    EXPECT_TRUE(same(shot->at(620, 200), kBackground));
}

TEST_F(FrontendWindow, MouseClickReachesOnlyTheButtonUnderIt) {
    int startClicks = 0, otherClicks = 0;
    button("Start", {210, 300, 300, 120}, Color::white())->onClick.addListener([&] { ++startClicks; });
    button("Other", {210, 600, 300, 120}, Color::white())->onClick.addListener([&] { ++otherClicks; });
    frame();

    // Motion, press and release all arrive in one pump, so a click must not need a frame between
    // press and release.
    mouse(SDL_MOUSEMOTION, 360, 360);
    mouse(SDL_MOUSEBUTTONDOWN, 360, 360);
    mouse(SDL_MOUSEBUTTONUP, 360, 360);
    frame();
    EXPECT_EQ(startClicks, 1);
    EXPECT_EQ(otherClicks, 0);

    // Pressed on one button, released over the other: no click.
    mouse(SDL_MOUSEBUTTONDOWN, 360, 360);
    // Other spans y 600 to 720, so the release at y 660 falls inside it; neither button saw both
    // halves of a click.
    mouse(SDL_MOUSEMOTION, 360, 660);
    mouse(SDL_MOUSEBUTTONUP, 360, 660);
    frame();
    EXPECT_EQ(startClicks, 1);
    EXPECT_EQ(otherClicks, 0);
}

TEST_F(FrontendWindow, WindowEventsBecomeQuitFocusPauseAndKeysBecomeAxes) {
    auto* probe = layer("NormalLayer")->addComponent<Probe>();
    frame();
    // Drops callbacks from the start-up frame, so the list compared below holds just the four
    // pushed events.
    probe->calls.clear();

    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // No engine frame runs here: the callbacks are made while the events are pumped.
    frontend_.pumpEvents(*engine_);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    key(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT);
    key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W);
    frontend_.pumpEvents(*engine_);
    EXPECT_EQ(frontend_.rawAxis("Horizontal"), 1.0f);
    EXPECT_EQ(frontend_.rawAxis("Vertical"), 1.0f);
    EXPECT_EQ(Input::getAxisRaw("Horizontal"), 1.0f);
    // Right is still held, so +1 and -1 add up to 0.
    key(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT);  // both ways at once cancel out
    key(SDL_KEYUP, SDLK_w, SDL_SCANCODE_W);
    frontend_.pumpEvents(*engine_);
    EXPECT_EQ(frontend_.rawAxis("Horizontal"), 0.0f);
    EXPECT_EQ(Input::getAxisRaw("Vertical"), 0.0f);

    EXPECT_FALSE(platform::quitRequested());
    window(SDL_WINDOWEVENT_CLOSE);
    frontend_.pumpEvents(*engine_);
    EXPECT_TRUE(platform::quitRequested());
    // Cleared in between, so that SDL_QUIT has to set the request by itself.
    platform::clearQuitRequest();
    SDL_Event quit{};
    quit.type = SDL_QUIT;  // what SDL sends once the last window is closed
    push(quit);
    frontend_.pumpEvents(*engine_);
    EXPECT_TRUE(platform::quitRequested());
}

TEST_F(FrontendWindow, TypedChineseGoesIntoTheClickedFieldAndIsDrawn) {
    GameObject* o = box("Account", layer("NormalLayer"), 110, 600, 500, 80);
    o->addComponent<Image>()->setColor(Color::white());
    auto* field = o->addComponent<InputField>();
    field->setCharacterLimit(3);
    std::string ended;
    field->onEndEdit.addListener([&](const std::string& s) { ended = s; });
    frame();

    mouse(SDL_MOUSEBUTTONDOWN, 360, 640);
    mouse(SDL_MOUSEBUTTONUP, 360, 640);
    // The click is pumped without a frame, so focus and SDL's text input mode must be set during
    // event handling.
    frontend_.pumpEvents(*engine_);
    ASSERT_EQ(Input::focusedField(), field);
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Four characters of three UTF-8 bytes each plus the final zero make 13 bytes, which fits
    // SDL's 32-byte text array.
    std::strcpy(e.text.text, "中文字体");
    push(e);
    frontend_.pumpEvents(*engine_);
    // Three characters are nine bytes, so a limit counted in bytes would have kept just one of
    // them.
    EXPECT_EQ(field->text(), "中文字");  // the limit counts characters
    key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    // WASD is typing, not movement, while a field has the focus.
    key(SDL_KEYDOWN, SDLK_d, SDL_SCANCODE_D);
    frontend_.pumpEvents(*engine_);
    // Backspace removes one whole character of three bytes. The D key adds no letter because typed
    // text arrives as SDL_TEXTINPUT and not as a key press.
    EXPECT_EQ(field->text(), "中文");
    EXPECT_EQ(frontend_.rawAxis("Horizontal"), 0.0f);
    frame();
    auto shot = screenshot();
    // The rectangle lies inside the white field, x 110 to 610 and y 600 to 680. It must not reach
    // past the field, since the dark background would count as text.
    EXPECT_GT(shot->count({120, 605, 480, 70}, [](Rgb p) { return p.r < 100 && p.g < 100 && p.b < 100; }), 30);

    // Return ends the editing: the listener gets the final text, the field loses its focus and
    // SDL's text input is switched off.
    key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
    frontend_.pumpEvents(*engine_);
    EXPECT_EQ(ended, "中文");
    EXPECT_EQ(Input::focusedField(), nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(FrontendWindow, ScrollViewClipsItsContentAndScrollsByWheel) {
    GameObject* view = box("List", layer("NormalLayer"), 160, 400, 400, 300);
    auto* scroll = view->addComponent<ScrollRect>();
    GameObject* content = engine_->createObject("Content", view, true);
    Transform& t = content->transform();
    t.isRect = true;
    // Anchored to the view's top edge over its full width, with the pivot at the top. The view
    // spans y 400 to 700, so content 900 high hangs from 700 down to -200.
    t.anchorMin = {0.0f, 1.0f};
    t.anchorMax = {1.0f, 1.0f};
    t.pivot = {0.5f, 1.0f};
    // Width is relative to the stretched anchors, so 0 means exactly as wide as the view.
    t.sizeDelta = {0.0f, 900.0f};
    content->addComponent<Image>()->setColor(Color::fromBytes(230, 40, 40));
    scroll->setContentPath("Content");
    scroll->setHorizontal(false);
    frame();

    auto shot = screenshot();
    EXPECT_TRUE(same(shot->at(360, 550), {230, 40, 40}));
    // Content reaches 600 below the viewport, but nothing shows outside it.
    EXPECT_EQ(shot->count({160, 100, 400, 295}, [](Rgb p) { return !same(p, kBackground, 0); }), 0);

    const float before = content->transform().anchoredPosition.y;
    // The wheel event built below carries no position, so the pointer has to be moved over the
    // list first.
    mouse(SDL_MOUSEMOTION, 360, 550);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Both the whole and the precise amount are filled in, so the event is consistent whichever
    // the frontend reads.
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.0f;
    push(wheel);
    frame();
    // Checks that the content moved, not in which direction or how far.
    EXPECT_NE(content->transform().anchoredPosition.y, before);
}

}  // namespace
