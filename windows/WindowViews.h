#pragma once
// Registers every view class of the game's windows with the window manager, so that the window table's
// `view` names can be opened. Call once at start-up, before the boot scene loads; calling again is harmless.

void registerWindowViews();
