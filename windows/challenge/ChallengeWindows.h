#pragma once
// The challenge family of windows: "UIChallenge", "UITower", "UIOreHome", "UIGamble", "UIGoldFinger"
// and "UIEnergy".

void registerChallengeWindows();
