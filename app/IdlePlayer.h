#pragma once
// The player of a run without a script: presses the start window's button once it shows, then leaves
// the game to play itself.

namespace engine {
class Engine;
}

class IdlePlayer {
public:
    static constexpr const char* kStartButtonPath = "UIStart/ContentRoot/StartGameBtn";

    void afterFrame(engine::Engine& engine);
    bool pressedStart() const { return pressedStart_; }

private:
    bool pressedStart_ = false;
};
