/*
 * Registers four view classes under the names by which the window manager creates them; a name
 * must match the window table's entry exactly.
 */
#include "windows/ancient/AncientWindows.h"

#include "core/UIManager.h"
#include "windows/ancient/UIAncientViews.h"
#include "windows/ancient/UIArtifactView.h"

void registerAncientWindows() {
    UIManager::registerView<UIAncientEquipView>("UIAncientEquipView");
    UIManager::registerView<UIAncientClothView>("UIAncientClothView");
    UIManager::registerView<UIAncientWeaponView>("UIAncientWeaponView");
    UIManager::registerView<UIArtifactView>("UIArtifactView");
}
