/*
 * Registers the four start-up views with UIManager. The keys end in "View", whereas widget tables
 * and CloseUI use names such as "UILogin" without it.
 */
#include "windows/start/StartWindows.h"

#include "core/UIManager.h"
#include "windows/start/UILoginTipsView.h"
#include "windows/start/UILoginView.h"
#include "windows/start/UIStartView.h"
#include "windows/start/UIVersionView.h"

void registerStartWindows() {
    UIManager::registerView<UIStartView>("UIStartView");
    UIManager::registerView<UIVersionView>("UIVersionView");
    UIManager::registerView<UILoginView>("UILoginView");
    UIManager::registerView<UILoginTipsView>("UILoginTipsView");
}
