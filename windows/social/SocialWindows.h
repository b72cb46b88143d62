#pragma once
// Registers the gift-code and ranking views with the window manager.

void registerSocialWindows();
