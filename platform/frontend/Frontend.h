#pragma once
// The game in a window: SDL2 window and renderer, drawing of the widgets, and the person's input.
//
// README — how the host loop uses it
//
//     engine::Frontend frontend;
//     if (!headless && engine::Frontend::displayAvailable() && frontend.open(540, 960, &error)) {
//         // each frame:
//         frontend.pumpEvents(engine);   // mouse, keys, typing, focus, minimise, close -> Input / engine
//         engine.runFrame(dt);           // dt measured by the host, uncapped
//         frontend.draw(engine);         // the seven layers, depth first; presents (waits for vsync)
//     }
//     // the automation's "screenshot FILE":  frontend.screenshot(file, &error);
//
// Closing the window calls platform::quit(): the host loop sees platform::quitRequested(), ends, and
// runs the engine's quit callbacks, which write a pending save. Focus changes reach
// Engine::sendApplicationFocus, minimise and restore Engine::sendApplicationPause.
//
// The 720 x 1280 canvas is scaled uniformly into the (resizable) window, with bars where it does not
// fill it. Pointer positions are turned into canvas coordinates before they reach Input. Arrow keys and
// WASD (WASD only while no input field has the focus) drive the raw axes "Horizontal" and "Vertical",
// which are also handed to Input::setAxisRaw.
//
// Images draw their PNG when the sprite has one; a sprite without a picture is a rounded panel in a
// colour derived from its path, and its path is logged as an error the first time it is drawn; an image
// without a sprite is a plain rectangle in its colour. A "Sliced" image keeps the outer third of its
// picture on each side at the picture's pixel size in canvas units and stretches the middle, so one
// small panel or button picture serves every size. Buttons
// look darker while pressed, operable widgets dimmed while not interactable. Input fields draw their
// text (or placeholder) and a caret while focused. Scene sprites (SpriteRenderer) are drawn through the
// main camera (Camera::main(), none: not drawn) below every window layer, centred on their position.
// Texts come from a glyph atlas (TextRenderer.h), so unchanged texts cost no rendering.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class Frontend {
public:
    Frontend();
    ~Frontend();  // closes the window
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Whether a window can be opened here (an X11 or Wayland display is reachable).
    static bool displayAvailable();

    // Opens the window (client area width x height pixels). vsync=false presents without waiting
    // (benchmarks, --fast). False with the reason in *error when it cannot.
    bool open(int width = 540, int height = 960, std::string* error = nullptr, bool vsync = true);
    bool isOpen() const;
    void close();

    // Handles every pending window event. Call once a frame, before Engine::runFrame.
    void pumpEvents(Engine& engine);
    // Draws the engine's widgets and sprites and presents the frame.
    void draw(Engine& engine);
    // Writes a PNG of the whole canvas (720 x 1280) as the current engine shows it now.
    bool screenshot(const std::string& pngPath, std::string* error = nullptr);

    // -1..1 from the keys held; 0 for any other axis name.
    float rawAxis(std::string_view axis) const;

    // Window pixel of a canvas point, for the current window size (tests, automation).
    void canvasToWindow(float canvasX, float canvasY, float& windowX, float& windowY) const;
    // Glyphs held by the text cache (benchmarks).
    std::size_t cachedGlyphs() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
