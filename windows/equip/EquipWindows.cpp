/*
 * Makes the four equipment and bag views known to UIManager, each under a string equal to its
 * class name.
 */
#include "windows/equip/EquipWindows.h"

#include "core/UIManager.h"
#include "windows/equip/UIBagView.h"
#include "windows/equip/UIEquipViews.h"

void registerEquipWindows() {
    UIManager::registerView<UIEquipView>("UIEquipView");
    UIManager::registerView<UIEquipLevelView>("UIEquipLevelView");
    UIManager::registerView<UISuperEquipView>("UISuperEquipView");
    UIManager::registerView<UIBagView>("UIBagView");
}
