/*
 * Registers the talent views with UIManager. The keys keep the spelling "Detial", which the class
 * names and the window name "UIRoleTalentDetial" also use; a corrected key would no longer agree
 * with them.
 */
#include "windows/talent/TalentWindows.h"

#include "core/UIManager.h"
#include "windows/talent/UIRoleTalentView.h"
#include "windows/talent/UISpiritTalentView.h"
#include "windows/talent/UITalentView.h"

void registerTalentWindows() {
    UIManager::registerView<UITalentView>("UITalentView");
    UIManager::registerView<UIRoleTalentView>("UIRoleTalentView");
    UIManager::registerView<UIRoleTalentListView>("UIRoleTalentListView");
    UIManager::registerView<UIRoleTalentDetialView>("UIRoleTalentDetialView");
    UIManager::registerView<UISpiritTalentView>("UISpiritTalentView");
}
