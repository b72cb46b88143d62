/*
 * Registers the reward views with the window manager under their class names, which differ from
 * the window names passed to CloseUI.
 */
#include "windows/rewards/RewardWindows.h"

#include "core/UIManager.h"
#include "windows/rewards/UIDailyRewardView.h"
#include "windows/rewards/UIOnlineRewardView.h"
#include "windows/rewards/UISignView.h"
#include "windows/rewards/UITapRewardView.h"
#include "windows/rewards/UITaskView.h"

void registerRewardWindows() {
    UIManager::registerView<UISignView>("UISignView");
    UIManager::registerView<UIDailyRewardView>("UIDailyRewardView");
    UIManager::registerView<UITapRewardView>("UITapRewardView");
    UIManager::registerView<UIOnlineRewardView>("UIOnlineRewardView");
    UIManager::registerView<UITaskView>("UITaskView");
    // No include above bears this view's name; its declaration comes in through one of them.
    UIManager::registerView<UIHonorView>("UIHonorView");
}
