/*
 * Ties two view classes to name strings that, unlike those given to CloseUI, end in View.
 */
#include "windows/social/SocialWindows.h"

#include "core/UIManager.h"
#include "windows/social/UIActiveCodeView.h"
#include "windows/social/UIRankView.h"

void registerSocialWindows() {
    UIManager::registerView<UIActiveCodeView>("UIActiveCodeView");
    UIManager::registerView<UIRankView>("UIRankView");
}
