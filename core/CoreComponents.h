#pragma once
// Makes the core framework's component classes known to templates and scenes by name, and the toast
// window's view to the window manager. Call once at start-up, after engine::registerWidgets().

void registerCoreComponents();
