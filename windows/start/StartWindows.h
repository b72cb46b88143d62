#pragma once
// The windows of start-up: "UIStart", "UIVersion", "UILogin" and "UILoginTips".

void registerStartWindows();
