#pragma once
// Registers the map, auto box and GM views with the window manager.

void registerMapWindows();
