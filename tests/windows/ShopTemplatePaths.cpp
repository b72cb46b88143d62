/*
 * Lists the child node paths that belong to four shop and lottery templates and hands them to
 * addTemplatePaths during static initialisation, so no test has to call anything here. Two
 * functions build the long window lists, where numbered children repeat, while the two cell
 * templates are short enough to stand inline. Paths must match the node names letter for letter,
 * including spellings such as "Detial" and "Qaulity".
 */
#include "TemplatePathTable.h"

namespace {

// Yields 43 paths: 7 fixed ones, 2 advert page buttons, 4 tip lines and 5 children for each of 6
// advert slots.
std::vector<std::string> shopPaths() {
    std::vector<std::string> paths = {"ContentRoot/MaskBtn",
                                      "ContentRoot/OpenCoinBtn",
                                      "ContentRoot/OpenDiamondBtn",
                                      "ContentRoot/OpenAdvertiseBtn",
                                      "ContentRoot/ShopPanel",
                                      "ContentRoot/AdvertisePanel",
                                      "ContentRoot/ShopPanel/ShopItemList/ShopItemListView/ShopItemListContent"};
    const std::string content = "ContentRoot/AdvertisePanel/AdvertiseContent/";
    paths.push_back(content + "OpenActiveCodeBtn");
    paths.push_back(content + "GetAdvertiseExtraBoxRewardBtn");
    for (int i = 1; i <= 4; ++i) paths.push_back(content + "AdvertiseExtraTips" + std::to_string(i));
    // Runs from AdvertiseItem1/Quality to AdvertiseItem6/WatchAdvertiseBtn, 30 paths in all.
    for (int k = 1; k <= 6; ++k)
        for (const char* child : {"Quality", "Img", "Reward", "Limit", "WatchAdvertiseBtn"})
            paths.push_back(content + "AdvertiseItem" + std::to_string(k) + "/" + child);
    return paths;
}

std::vector<std::string> lotteryPaths() {
    std::vector<std::string> paths = {
        "ContentRoot/MaskBtn",
        "ContentRoot/LotteryTenBtn",
        "ContentRoot/LotteryThreeBtn",
        "ContentRoot/RemainCount",
        "ContentRoot/RewardPanel",
        "ContentRoot/RewardPanel/RewardPanelContent/GetRewardBtn",
        "ContentRoot/RewardPanel/RewardPanelContent/RewardList/RewardListView/RewardListContent",
        "ContentRoot/GroupDetialPanel",
        "ContentRoot/GroupDetialPanel/GroupDetialPanelMaskBtn"};
    const std::string detail = "ContentRoot/GroupDetialPanel/GroupDetialPanelContent/";
    for (const char* child : {"ReduceGroupLevelBtn", "AddGroupLevelBtn", "GroupLevel"}) paths.push_back(detail + child);
    // Quality rows count from 1 to 7, which brings the list to 19 paths.
    for (int q = 1; q <= 7; ++q) paths.push_back(detail + "QualityRate" + std::to_string(q));
    return paths;
}

}  // namespace

// The variable exists to give the call an initialiser to run in; its value is not read here.
static const int shopWindowPaths = addTemplatePaths({
    {"Prefabs/UI/UIShop", shopPaths()},
    {"Prefabs/UI/WrapGroup/ShopItemCell", {"BuyBtn", "Quality", "Img", "Reward", "Cost", "Limit"}},
    {"Prefabs/UI/UILottery", lotteryPaths()},
    {"Prefabs/UI/WrapGroup/RewardItemCell", {"ItemQaulity", "ItemImg", "ItemName"}},
});
