#pragma once
// The reward windows: "UISign", "UIDailyReward", "UITapReward", "UIOnlineReward", "UITask" and "UIHonor".

void registerRewardWindows();
