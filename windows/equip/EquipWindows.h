#pragma once
// Registers the equipment, equipment tier, super equipment and bag views with the window manager.

void registerEquipWindows();
