#pragma once
// Every window of the game in each of its states, as a person meets them: over the lobby (the start
// windows on their own), on the real tables, for a player far enough along that every list is full.
// Used by the geometry check and by the screenshot tool.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "player/PlyPlayer.h"

namespace layoutcheck {

class WindowHarness;

struct WindowState {
    std::string window;  // the window's name in the window table
    std::string state = {};  // what sets this state apart ("" for the window as it opens)
    bool overLobby = true;
    // Run after the window's first frame (a tab pressed, an answer handed in); may be empty.
    std::function<void(WindowHarness&, engine::GameObject& window)> prepare = {};
    // Run before the window opens (an argument handed to it); may be empty.
    std::function<void(WindowHarness&)> setup = {};
};

const std::vector<WindowState>& windowStates();

// A player far along: every item held, every skill, artifact, cloth and form owned, large numbers.
PlyPlayer fixturePlayer();

// One engine with the window root, the real tables and templates, and the fixture player. It points the
// resources at the source tree's resources/.
class WindowHarness {
public:
    WindowHarness();
    ~WindowHarness();
    WindowHarness(const WindowHarness&) = delete;
    WindowHarness& operator=(const WindowHarness&) = delete;

    engine::Engine& engine() { return *engine_; }
    void frame(double seconds = 0.02);

    // Closes every window but the lobby and the toasts, opens the state's window and runs its first
    // frames. Null when the window did not open.
    engine::GameObject* open(const WindowState& state);

    // Calls look for each scroll position the open window is checked at: "" when it has no list, else
    // "lists at the top" and "lists at the bottom".
    void forEachScroll(engine::GameObject& window, const std::function<void(const std::string& position)>& look);

    // Every text component drawn or not: the backdrop of the contrast rule is drawn with them hidden.
    void setTextsShown(bool shown);

private:
    std::unique_ptr<engine::Engine> engine_;
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// The state's name for messages and files: "UIShop", "UIShop [tab 2]".
std::string stateName(const WindowState& state, const std::string& position = {});

}  // namespace layoutcheck
