#pragma once
// Connects the player's data manager to the start-up chain and to the game loop's deferred save.

// Fills the data manager's start-up step, the save of the one-second tick, and the token and platform
// hooks. Call once before GameLaunch runs; calling again is harmless.
void registerPlayerHooks();
