#pragma once
// Connects the subsystems to the hooks the lower ones leave open (core cannot see master data, the
// player record or the online services). Call once at start-up, before the boot scene loads.

void wireGameSubsystems();
