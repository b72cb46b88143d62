/*
 * Ties the challenge view classes to the string keys under which UIManager knows them.
 */
#include "windows/challenge/ChallengeWindows.h"

#include "core/UIManager.h"
#include "windows/challenge/UIChallengeView.h"
#include "windows/challenge/UIEnergyView.h"
#include "windows/challenge/UIGambleView.h"
#include "windows/challenge/UIGoldFingerView.h"
#include "windows/challenge/UIOreHomeView.h"
#include "windows/challenge/UITowerView.h"

// The keys end in "View", but CloseUI takes the window name without it, as in "UIChallenge", so
// the two forms are not interchangeable.
void registerChallengeWindows() {
    UIManager::registerView<UIChallengeView>("UIChallengeView");
    UIManager::registerView<UITowerView>("UITowerView");
    UIManager::registerView<UIOreHomeView>("UIOreHomeView");
    UIManager::registerView<UIGambleView>("UIGambleView");
    UIManager::registerView<UIGoldFingerView>("UIGoldFingerView");
    UIManager::registerView<UIEnergyView>("UIEnergyView");
}
