#pragma once
// Installs the game's answers to what the lower layers ask (GameServices, PlayerOutlets, AdvertGrant) and
// registers the component and window classes. Call once at start-up, before the boot scene loads.

void wireGameSubsystems();
