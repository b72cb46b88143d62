#pragma once
// The role windows: "UIPlayer", "UIGodLevel", "UIRoleForm", "UIRoleStar" and "UISwordAdvance".

void registerRoleWindows();
