#pragma once
// Registers the shop and lottery views with the window manager.

void registerShopWindows();
