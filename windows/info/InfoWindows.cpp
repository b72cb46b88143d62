/*
 * Makes the nine info window views known to UIManager.
 */
#include "windows/info/InfoWindows.h"

#include "core/UIManager.h"
#include "windows/info/UIAdvertiseView.h"
#include "windows/info/UIHistoryRecordView.h"
#include "windows/info/UIPlaceholderViews.h"

// Each string equals the class name. The two advert windows close themselves under shorter names,
// "UIAdvertise" and "UIAccumulativeAdvertise", so the two sets of names should not be mixed up.
void registerInfoWindows() {
    UIManager::registerView<UIAdvertiseView>("UIAdvertiseView");
    UIManager::registerView<UIAccumulativeAdvertiseView>("UIAccumulativeAdvertiseView");
    UIManager::registerView<UIHistoryRecordView>("UIHistoryRecordView");
    UIManager::registerView<UIDetialPropertyView>("UIDetialPropertyView");
    UIManager::registerView<UISettingView>("UISettingView");
    UIManager::registerView<UIAchievementView>("UIAchievementView");
    UIManager::registerView<UIMonsterRecordView>("UIMonsterRecordView");
    UIManager::registerView<UIMailView>("UIMailView");
    UIManager::registerView<UIBattleEndView>("UIBattleEndView");
}
