/*
 * Registers three views under their class names, which differ from window names such as "UIMap"
 * passed to CloseUI.
 */
#include "windows/map/MapWindows.h"

#include "core/UIManager.h"
#include "windows/map/UIGmView.h"
#include "windows/map/UIMapRewardView.h"
#include "windows/map/UIMapView.h"

void registerMapWindows() {
    UIManager::registerView<UIMapView>("UIMapView");
    UIManager::registerView<UIMapRewardView>("UIMapRewardView");
    UIManager::registerView<UIGmView>("UIGmView");
}
