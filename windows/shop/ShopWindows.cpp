/*
 * Registers the shop and lottery view types with UIManager, each under its class name.
 */
#include "windows/shop/ShopWindows.h"

#include "core/UIManager.h"
#include "windows/shop/UILotteryView.h"
#include "windows/shop/UIShopView.h"

void registerShopWindows() {
    UIManager::registerView<UIShopView>("UIShopView");
    UIManager::registerView<UILotteryView>("UILotteryView");
}
