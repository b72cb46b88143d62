#pragma once
// Registers the flying sword, skill, bloodline and energy bullet views with the window manager.

void registerSkillWindows();
