/*
 * Registers the role view classes with UIManager under their class names; UIPlayerView and
 * UIGodLevelView close themselves as "UIPlayer" and "UIGodLevel".
 */
#include "windows/role/RoleWindows.h"

#include "core/UIManager.h"
#include "windows/role/UIGodLevelView.h"
#include "windows/role/UIPlayerView.h"
#include "windows/role/UIRoleLadderViews.h"

void registerRoleWindows() {
    UIManager::registerView<UIPlayerView>("UIPlayerView");
    UIManager::registerView<UIGodLevelView>("UIGodLevelView");
    UIManager::registerView<UIRoleFormView>("UIRoleFormView");
    UIManager::registerView<UIRoleStarView>("UIRoleStarView");
    UIManager::registerView<UISwordAdvanceView>("UISwordAdvanceView");
}
