#pragma once
// The rows the game reads by a fixed key from the moment it starts, before the player can do anything:
// without one of them start-up cannot finish or the idle game cannot play. Every other table may be empty.

class MasterManager;

// Throws StartupCheckError naming the file and the missing row or key.
void checkRequiredRows(const MasterManager& master);
