#pragma once
// Hosts the scene battle behind the lobby (setting "BattleScene"): once the lobby window is open the
// director is initialised, and every frame it is stepped in fixed steps of 1/64 s. The host fills what
// the battle leaves to it: weapon slot N holds the weapon of role skill group N while the player has a
// skill in that group, the flying sword shows while the player has a sword level, and the hero's skills
// are the worn skills. It re-syncs them after the player record changes.

#include <cstdint>

#include "core/MonoSingleton.h"
#include "platform/engine/EventBus.h"

// Frame time into whole battle steps: the remainder is carried to the next frame, and a frame runs at
// most kMaxSteps (the rest is dropped, so a resume after a long pause does not replay minutes of battle).
class FixedSteps {
public:
    static constexpr double kStep = 1.0 / 64.0;  // exact in binary: a 1 s interval fires on the 64th step
    static constexpr int kMaxSteps = 16;

    int take(double frameSeconds);

private:
    double pending_ = 0.0;
};

class BattleHost : public MonoSingleton<BattleHost> {
public:
    void Init() override;
    void Dispose() override;
    // The player record changed: weapons, sword and skills are brought up to date before the next step.
    void markDirty() { dirty_ = true; }
    // Brings the hero's weapons, sword and skills in line with the player record now.
    void resync();
    // One frame of battle time; returns the steps run.
    int advance(double frameSeconds);
    // Steps run since the host began (the one being run counts).
    long long stepsRun() const { return stepsRun_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void syncSkills();
    void syncWeapons();
    void syncSword();

    FixedSteps steps_;
    bool dirty_ = true;
    long long stepsRun_ = 0;
    engine::ListenerId saveListener_ = 0;
};
