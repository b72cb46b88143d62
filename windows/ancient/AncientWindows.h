#pragma once
// Registers the ancient gear and artifact views with the window manager.

void registerAncientWindows();
