#pragma once
// Makes the battle's own components known to templates by class name ("MySpriteEffect",
// "MyJoystickCtrl", "CameraFit"). Repeated calls are harmless.

void registerBattleComponents();
