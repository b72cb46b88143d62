/*
 * Wires a panel of numbered test buttons to direct changes of the player record. gmWidgets builds
 * the binding rows and stores the button's number in each, so one handler, onTestBtnClick, serves
 * them all and picks the effect in its switch. Items and currencies go through DropModule, while
 * the progress helpers write the player's fields themselves.
 */
#include "windows/map/UIGmView.h"

#include <cstdint>
#include <utility>

#include "battle/BattleModule.h"
#include "core/UIManager.h"
#include <vector>

#include "platform/bigint/BigInteger.h"
#include "player/DataManager.h"
#include "player/gear/SuperEquipRules.h"
#include "player/modules/DropModule.h"
#include "player/modules/PlyPlayerRules.h"

namespace {

constexpr int32_t kDropItem = 1;
constexpr int32_t kDropEquip = 2;
constexpr int32_t kDiamond = 6000;
constexpr int32_t kCoin = 6001;
constexpr int32_t kExp = 6003;

// Currencies are granted as items too, which is why coin, diamond and experience have plain item
// ids above.
void grant(int32_t id, const BigInteger& count) { DropModule::dropOne(kDropItem, id, count); }

// Gear materials of the full kit: first id of each run and how many ids it spans.
constexpr std::pair<int32_t, int32_t> kMaterialRuns[] = {
    {301001, 6}, {302001, 6}, {303001, 5}, {304001, 5}, {305001, 6}, {306001, 6}, {101001, 5}, {102001, 5},
    {103001, 5}, {104001, 5}, {105001, 5}, {201001, 5}, {202001, 5}, {203001, 5}, {204001, 5}, {205001, 5},
    {401001, 5}, {402001, 5}, {403001, 5}, {404001, 5}, {405001, 5}, {406001, 5}, {407001, 5},
};

void fullKit() {
    PlyPlayer& player = DataManager::Instance().player;
    // Emptied first, so a repeated press starts the four unlocks from an empty list instead of
    // adding to earlier entries.
    player.super_equip_array.clear();
    for (int32_t id : {1001, 1002, 1003, 2001}) unlockSuperEquip(player, id);
    grant(1001, 1000);
    for (int32_t id : {11001, 11002, 11003, 11004, 11005}) grant(id, 10000);
    // Each pair is a run of consecutive ids: {303001, 5} grants 100 each of 303001 to 303005, the
    // end value 303006 being excluded.
    for (const auto& [first, count] : kMaterialRuns)
        for (int32_t id = first; id < first + count; ++id) grant(id, 100);
}

// The progress fields are plain assignments, so a player already beyond a value is set back to it:
// level 3500 becomes 3000.
void lateProgress() {
    PlyPlayer& player = DataManager::Instance().player;
    player.level = 3000;
    player.pass_max_map_id = 20;
    player.pass_max_map_level = 100;
    player.pass_max_map_time = 16;
    player.equip_level = 10;
    player.role_star_level = 80;
    player.sword_level = 800;
    player.sword_advance_level = 80;
    player.tower_level = 120;
    // Adds just the skills the player lacks; one already held keeps its present entry, even if
    // that is below 800.
    for (int32_t id : {11001, 11002, 11003, 11004})
        if (!player.skill_array.contains(id)) player.skill_array.set(id, PlySkill{id, 800});
}

void nextMap() {
    PlyPlayer& player = DataManager::Instance().player;
    player.choose_map_id += 1;
    player.choose_map_level = 1;
    // Called after the new map and level are written, so that whatever follows the end of the
    // battle finds them in the player record.
    BattleModule::Instance().gameOver(false);
}

// Button names count from 1 and testButtons from 0, so n = 1 pairs "TestBtn1" with testButtons[0].
// The last field, n, is the number the handler receives.
std::vector<UIWidget<UIGmView>> gmWidgets() {
    std::vector<UIWidget<UIGmView>> rows = {{"ContentRoot/MaskBtn", &UIGmView::MaskBtn, &UIGmView::onMaskBtnClick}};
    for (int n = 1; n <= UIGmView::kButtonCount; ++n)
        rows.push_back({"ContentRoot/TestBtn" + std::to_string(n), UIGmView::testButtons[n - 1],
                        &UIGmView::onTestBtnClick, n});
    return rows;
}

}  // namespace

// The order matters: entry n - 1 has to be TestBtn n, or a widget would be bound to another
// button's number and effect.
const std::array<engine::Handle<UIScaleButton> UIGmView::*, UIGmView::kButtonCount> UIGmView::testButtons = {
    &UIGmView::TestBtn1,  &UIGmView::TestBtn2,  &UIGmView::TestBtn3,  &UIGmView::TestBtn4,  &UIGmView::TestBtn5,
    &UIGmView::TestBtn6,  &UIGmView::TestBtn7,  &UIGmView::TestBtn8,  &UIGmView::TestBtn9,  &UIGmView::TestBtn10,
    &UIGmView::TestBtn11, &UIGmView::TestBtn12, &UIGmView::TestBtn13, &UIGmView::TestBtn14, &UIGmView::TestBtn15,
    &UIGmView::TestBtn16, &UIGmView::TestBtn17, &UIGmView::TestBtn18, &UIGmView::TestBtn19,
};

// gmWidgets reads testButtons while this table is initialised, so the array is defined above it in
// the same file.
const UIWidgetTable<UIGmView> UIGmView::widgets{"UIGm", gmWidgets()};

void UIGmView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UIGmView::Start() { UIBaseView::Start(); }

void UIGmView::Update() { UIBaseView::Update(); }

void UIGmView::onInit(const std::string& v) { viewName = v; }

void UIGmView::onDestroy() { UIBaseView::onDestroy(); }

void UIGmView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIGm"); }

void UIGmView::onTestBtnClick(int number) {
    DataManager& data = DataManager::Instance();
    // The window can be opened by name past the lobby's check; the switch is read again at every press.
    if (!data.isGm()) return;
    switch (number) {
        case 1:
            // 10 to the power 83 fits no built-in integer type, so it is computed in BigInteger.
            grant(kCoin, BigInteger::pow(BigInteger(10), 83));
            grant(kDiamond, 10000);
            break;
        case 2: fullKit(); break;
        case 3: lateProgress(); break;
        case 4: data.createNewSave(); break;
        case 5: DropModule::dropOne(kDropEquip, 1001, 10); break;
        case 6: grant(kExp, BigInteger(10000000000LL)); break;
        case 7:
            data.player.level += 1000;
            // Runs after the level is raised, so the upgrade handling sees the new level. Button 3
            // sets the level without this call.
            onLevelUpgrade(data.player);
            break;
        // Runs the day change at once, without waiting for the date to turn.
        case 8: onCrossDay(data.player); break;
        case 9: break;
        case 10: grant(kDiamond, 10000); break;
        case 11: nextMap(); break;
        case 12: grant(kCoin, BigInteger(10000000000LL)); break;
        case 13: grant(kCoin, 100000); break;
        case 14: grant(kCoin, 1000000); break;
        case 15: grant(kCoin, 100000); break;
        case 16: grant(kCoin, 1000000); break;
        case 17: grant(kCoin, 10000000); break;
        case 18: grant(kCoin, 100000000); break;
        case 19: grant(kDiamond, 1000); break;
        default: break;
    }
}
