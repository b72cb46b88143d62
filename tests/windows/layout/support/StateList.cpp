// The window states the geometry check and the screenshots go through, and the player they show.

#include <initializer_list>
#include <iterator>
#include <string>

#include "WindowStates.h"
#include "core/UIManager.h"
#include "core/UINoticeView.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/PlyPlayer.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ancient/UIAncientViews.h"
#include "windows/ancient/UIArtifactView.h"
#include "windows/challenge/UIChallengeView.h"
#include "windows/equip/UIBagView.h"
#include "windows/map/UIMapView.h"
#include "windows/shop/UILotteryView.h"
#include "windows/shop/UIShopView.h"
#include "windows/social/UIRankView.h"
#include "windows/talent/UIRoleTalentView.h"
#include "windows/talent/UITalentView.h"

namespace layoutcheck {

namespace {

// Finds the open window's view by name and casts it to the wanted class. A dynamic_cast of null
// gives null, so a window that is not open and one with another view class look the same here:
// callers test the pointer before they use it.
template <class View>
View* viewOf(const std::string& window) {
    return dynamic_cast<View*>(UIManager::Instance().getUIView(window));
}

// A ranking answer of n rows with large numbers, as the server sends it.
std::string rankAnswer(int n) {
    // Builds the answer as text, one JSON object per row with every number written as a string.
    // With n of 0 the loop is skipped and data_array is empty.
    std::string rows;
    for (int i = 0; i < n; ++i) {
        if (!rows.empty()) rows += ",";
        // Each row differs from its neighbours so that mixed-up rows show: row 0 has uid 100000,
        // level 300 and artifact_count 1, while row 59 has uid 100059, level 241 and
        // artifact_count 414. total_equip runs 1 to 5 and starts again.
        rows += R"({"uid":")" + std::to_string(100000 + i) + R"(","level":")" + std::to_string(300 - i) +
                R"(","max_damage":"1","average_damage":")" + std::to_string(987654321 - i * 1000) +
                R"(","kill_monster":"1","online_time":"1","offline_time":"1","total_equip":")" +
                std::to_string(1 + i % 5) + R"(","artifact_count":")" + std::to_string(1 + i * 7) + R"("})";
    }
    // self_uid is the uid of the row with i = 3, so with four rows or more the answer contains the
    // asking player's own row.
    return R"({"code":0,"self_uid":"100003","group_count":12,"server_index":3,"data_array":[)" + rows + "]}";
}

}  // namespace

// Fills the player from the master tables, so they must be loaded first; with empty tables the
// matching arrays stay empty. The harness puts a new copy into DataManager before every state,
// which keeps what one state does to the player from reaching the next.
PlyPlayer fixturePlayer() {
    MasterManager& m = MasterManager::Instance();
    PlyPlayer p = PlyPlayer::Create();
    p.level = 260;
    // Parsed from text because 24 digits do not fit any 64-bit integer literal.
    p.coin = BigInteger::parse("987654321098765432109876");
    p.diamond = BigInteger::parse("123456789012");
    p.exp = BigInteger::parse("55555555555555");
    p.sword_level = 12;
    p.sword_advance_level = 3;
    p.role_star_level = 4;
    p.equip_level = 5;
    p.god_level_1 = 7;
    p.god_level_2 = 5;
    p.god_level_3 = 3;
    p.history_online_time = 36000;
    for (const auto& [id, row] : m.MstItemDict) p.item_array.set(id, PlyItem::Create(id, BigInteger(123456)));
    for (const auto& [id, row] : m.MstSkillDict) p.skill_array.set(id, PlySkill{id, 8});
    for (const auto& [id, row] : m.MstArtifactDict) p.artifact_array.set(id, PlyArtifact::Create(id, 3));
    for (const auto& [id, row] : m.MstAncientClothDict) p.ancient_cloth_array.set(id, PlyAncientCloth{id, 4});
    // The first cloth of the table is worn. The loop above has already granted it, so the worn
    // cloth is also an owned one; the test keeps begin() of an empty table from being read.
    if (!m.MstAncientClothDict.empty()) p.ancient_cloth_wear_id = m.MstAncientClothDict.begin()->first;
    // Counts the rows visited, not the weapons granted: rows 0, 2, 4 and so on are given, so five
    // rows yield three weapons. The weapon window can then show both its owned and its buyable
    // cells.
    int owned = 0;
    for (const auto& [id, row] : m.MstAncientWeaponDict)
        if (owned++ % 2 == 0) p.ancient_weapon_array.set(id, PlyAncientWeapon{id, 1});
    for (const auto& [id, row] : m.MstRoleFormDict) p.role_form_array.set(id, PlyRoleForm::Create(id));
    if (!m.MstRoleFormDict.empty()) p.role_form_id = m.MstRoleFormDict.begin()->first;
    // One piece for every row of the table, each with all four wash properties filled, so that no
    // wash line is left blank for want of data.
    for (const auto& [id, row] : m.MstSuperEquipDict) {
        PlySuperEquip piece = PlySuperEquip::Create(id, 1, 3, 2, 1, 1500);
        piece.wash_property_type_1 = piece.wash_property_type_2 = 2;
        piece.wash_property_type_3 = piece.wash_property_type_4 = 2;
        // Two assignments joined by the comma operator: the id and the value of the same wash slot
        // belong together.
        piece.wash_property_id_1 = 1, piece.wash_property_value_1 = 1250;
        piece.wash_property_id_2 = 2, piece.wash_property_value_2 = 875;
        piece.wash_property_id_3 = 3, piece.wash_property_value_3 = 2400;
        piece.wash_property_id_4 = 4, piece.wash_property_value_4 = 660;
        p.super_equip_array.set(id, piece);
    }
    // The ids in these three loops are written out and not read from a table. Both ends are
    // included: seven bloods, five bullets and six role properties.
    for (int32_t id = 1; id <= 7; ++id) p.blood_array.set(id, PlyBlood{id, 12, 45});
    for (int32_t id = 11001; id <= 11005; ++id) p.bullet_array.set(id, PlyBullet{id, 6});
    for (int32_t id = 1; id <= 6; ++id) p.role_property_level_array.set(id, 37);
    // The last map counts as passed and the first one is chosen, so the two differ whenever the
    // table has more than one map. Stepping back from end() needs at least one entry, hence the
    // test.
    const auto& maps = m.getMapArray();
    if (!maps.empty()) {
        p.pass_max_map_id = std::prev(maps.end())->first;
        p.pass_max_map_level = 3;
        p.choose_map_id = maps.begin()->first;
        p.choose_map_level = 5;
    }
    // Raised before the comparison, so slots are numbered from 1 and the first six talents fill
    // slots 1 to 6. Rows after the sixth are walked over without effect, and a table with fewer
    // rows leaves the later slots unset. Only slot 1 carries its talent id in the third field too;
    // the others hold 0 there.
    int slot = 0;
    for (const auto& [id, row] : m.MstRoleTalentDict)
        if (++slot <= 6) p.role_talent_array.set(slot, PlyRoleTalent{slot, id, slot == 1 ? id : 0});
    // Compared before it is raised, so every third row is studied, starting with the first: ten
    // rows give rows 0, 3, 6 and 9. The talent window thus has studied and unstudied talents side
    // by side.
    int studied = 0;
    for (const auto& [id, row] : m.MstTalentDict)
        if (studied++ % 3 == 0) p.talent_array.set(id, PlyTalent::Create(id, 1));
    p.sign_reward_count = 12;
    p.daily_online_time = 1800;
    p.tower_level = 7;
    p.spirit_talent_level = 9;
    p.halo_refresh_flag = 1;
    p.halo_refresh_id_1 = 1;
    p.halo_refresh_id_2 = 4;
    p.halo_refresh_id_3 = 7;
    p.ore_home_refresh_flag = 1;
    p.ore_home_reward_count_1 = 120;
    p.ore_home_reward_gailv_1 = 2500;
    p.ore_home_reward_beilv_1 = 25000;
    p.ore_home_reward_count_2 = 340;
    p.ore_home_reward_gailv_2 = 1500;
    p.ore_home_reward_beilv_2 = 50000;
    p.ore_home_reward_count_3 = 980;
    p.ore_home_reward_gailv_3 = 500;
    p.ore_home_reward_beilv_3 = 100000;
    p.advertise_info.watch_count = 17;
    p.advertise_info.total_watch_count = 345;
    return p;
}

namespace {

// Adds windows that need no preparation. The other fields keep their defaults: no state text,
// opened over the lobby, nothing run before or after.
void plain(std::vector<WindowState>& s, std::initializer_list<const char*> names) {
    for (const char* name : names) s.push_back({name});
}

void addLobbyStates(std::vector<WindowState>& s) {
    // The harness has already opened the lobby for a state that lies over it, so it finds this
    // window open and does not open it a second time.
    s.push_back({"UILobby"});
    s.push_back({"UILobby", "a duel running", true, [](WindowHarness& h, engine::GameObject&) {
                     // The duel is written straight into the live player after the lobby's first
                     // frames, so no battle has to be played to reach it.
                     PlyPlayer& p = DataManager::Instance().player;
                     p.map_battle_state = 1;
                     // The player's health is a third of property 3, rounded down by the integer
                     // division. The monster's figures below leave it at about 32 percent,
                     // 276543210987654 of 876543210987654, so neither is full or empty.
                     p.map_player_cur_health = p.getPropertyValue(3) / BigInteger(3);
                     p.map_monster_health = BigInteger::parse("876543210987654");
                     p.map_monster_cur_health = BigInteger::parse("276543210987654");
                     p.map_monster_attack = BigInteger::parse("12345678901");
                     p.map_monster_armor = BigInteger::parse("9876543210");
                     p.map_monster_critical = BigInteger(2550);
                     p.map_monster_vampire = BigInteger(1275);
                     p.map_battle_damage_show_state = 1;
                     p.map_battle_damage_show_ma = BigInteger::parse("123456789");
                     p.map_battle_damage_show_pa = BigInteger::parse("987654321987");
                     p.map_battle_damage_show_pv = BigInteger::parse("4567");
                     p.map_battle_damage_show_mv = BigInteger::parse("89");
                     // A little more than a tenth of a second, so that the redraw with that period
                     // comes due and shows the values set above.
                     h.frame(0.11);
                 }});
    // The toast window is the one window that open() leaves standing; it only empties its notices.
    // The toast is therefore added here, and the short frames that follow catch it early in its
    // rise.
    s.push_back({"UINotice", "a toast rising", true, [](WindowHarness& h, engine::GameObject&) {
                     if (auto* notices = viewOf<UINoticeView>("UINotice")) notices->AddNotice("获得 金币 x123.45万");
                     h.frame(0.02);
                 }});
}

void addRoleStates(std::vector<WindowState>& s) {
    plain(s, {"UIPlayer", "UIGodLevel", "UIRoleForm", "UIRoleStar", "UISwordAdvance"});
}

void addSkillStates(std::vector<WindowState>& s) {
    plain(s, {"UISwordStar", "UISkill", "UISkillStudy", "UIBlood", "UIBullet"});
}

void addAncientStates(std::vector<WindowState>& s) {
    plain(s, {"UIAncientEquip", "UIAncientCloth", "UIArtifact"});
    // Presses the first artifact of the table. If the view is not there or the table is empty, the
    // window stays as it opened.
    s.push_back({"UIArtifact", "an artifact chosen", true, [](WindowHarness&, engine::GameObject&) {
                     const auto& rows = MasterManager::Instance().MstArtifactDict;
                     if (auto* v = viewOf<UIArtifactView>("UIArtifact"); v && !rows.empty())
                         v->onClickItemBtn(rows.begin()->first);
                 }});
    // One state for each tab of the weapon window. The tab is captured by value because the
    // function runs long after this loop has ended, when a reference to the counter would dangle.
    for (int tab = 1; tab <= 3; ++tab)
        s.push_back({"UIAncientWeapon", "tab " + std::to_string(tab), true, [tab](WindowHarness&, engine::GameObject&) {
                         if (auto* v = viewOf<UIAncientWeaponView>("UIAncientWeapon")) v->onChooseShopType(tab);
                     }});
}

void addStartStates(std::vector<WindowState>& s) {
    // The start windows stand on their own: no lobby is open yet.
    for (const char* name : {"UIStart", "UIVersion", "UILogin", "UILoginTips"}) s.push_back({name, "", false});
    // Switches the button's object on directly instead of going through the steps that would show
    // it. If the template has no such node, nothing changes.
    s.push_back({"UIStart", "the start button shown", false, [](WindowHarness&, engine::GameObject& window) {
                     if (engine::GameObject* button = window.find("ContentRoot/StartGameBtn")) button->setActive(true);
                 }});
}

void addLobbyFamilyStates(std::vector<WindowState>& s) {
    // Uses the function that runs before opening, because the window's argument travels through
    // DataManager's viewCallBackParam. open() has by then closed the offline window that the lobby
    // brings up itself; otherwise it would be found open and not be opened again with this
    // argument.
    s.push_back({"UIOffline", "", true, {}, [](WindowHarness&) {
                     ParamInfo param;
                     // 29825 seconds, that is 8 hours, 17 minutes and 5 seconds: hours, minutes
                     // and seconds are all different from zero.
                     param.intParam1 = 8 * 3600 + 17 * 60 + 5;
                     param.bigParam1 = BigInteger::parse("98765432109876");
                     param.bigParam2 = BigInteger::parse("123456789012345678");
                     // Limits the reward to the first 40 items. The counter has already been
                     // raised when the amount is built, so the amounts run from 1001 to 1040.
                     int n = 0;
                     for (const auto& [id, row] : MasterManager::Instance().MstItemDict)
                         if (n++ < 40) param.arrayParam1.set(id, BigInteger(1000 + n));
                     // Replaces the whole parameter, so nothing from an earlier window remains in
                     // it.
                     DataManager::Instance().viewCallBackParam = param;
                 }});
}

void addSocialStates(std::vector<WindowState>& s) {
    plain(s, {"UIActiveCode"});
    for (int tab = 1; tab <= 3; ++tab)
        s.push_back({"UIRank", "tab " + std::to_string(tab), true, [tab](WindowHarness&, engine::GameObject&) {
                         // The answer is handed to the view directly, with no server involved, and
                         // before the tab is chosen, so that the tab is drawn with its 60 rows at
                         // hand.
                         if (auto* v = viewOf<UIRankView>("UIRank")) {
                             v->onRankGetSuccess(rankAnswer(60));
                             v->onChooseRankType(tab);
                         }
                     }});
}

void addMapStates(std::vector<WindowState>& s) {
    plain(s, {"UIMap", "UIMapReward", "UIGm"});
    // Presses the last map, the same one the fixture player has as pass_max_map_id. The check for
    // an empty map list must come before std::prev.
    s.push_back({"UIMap", "the last map chosen", true, [](WindowHarness&, engine::GameObject&) {
                     const auto& maps = MasterManager::Instance().getMapArray();
                     if (auto* v = viewOf<UIMapView>("UIMap"); v && !maps.empty())
                         v->onClickMenuBtn(std::prev(maps.end())->first);
                 }});
}

void addRewardStates(std::vector<WindowState>& s) {
    plain(s, {"UISign", "UIDailyReward", "UITapReward", "UIOnlineReward", "UITask", "UIHonor"});
}

void addInfoStates(std::vector<WindowState>& s) {
    plain(s, {"UIAdvertise", "UIAccumulativeAdvertise", "UIHistoryRecord", "UIDetialProperty", "UISetting",
              "UIAchievement", "UIMonsterRecord", "UIMail", "UIBattleEnd"});
}

void addTalentStates(std::vector<WindowState>& s) {
    plain(s, {"UITalent", "UIRoleTalent", "UIRoleTalentList", "UISpiritTalent"});
    s.push_back({"UITalent", "a talent chosen", true, [](WindowHarness&, engine::GameObject&) {
                     if (auto* v = viewOf<UITalentView>("UITalent")) v->onPosBtnClick(2, 2);
                 }});
    // Slot 1 is the slot the fixture fills first, so it holds a talent whenever the talent table
    // has a row.
    s.push_back({"UIRoleTalent", "a slot in detail", true, [](WindowHarness&, engine::GameObject&) {
                     if (auto* v = viewOf<UIRoleTalentView>("UIRoleTalent")) v->onRoleTalentClick(1);
                 }});
    // The talent to show is passed by id before the window opens. Only intParam1 is written; the
    // other fields of the parameter keep what they held.
    s.push_back({"UIRoleTalentDetial", "", true, {}, [](WindowHarness&) {
                     const auto& talents = MasterManager::Instance().MstRoleTalentDict;
                     if (!talents.empty()) DataManager::Instance().viewCallBackParam.intParam1 = talents.begin()->first;
                 }});
}

void addEquipStates(std::vector<WindowState>& s) {
    plain(s, {"UIEquip", "UIEquipLevel", "UISuperEquip", "UIBag"});
    // Takes the first item the player holds, not the first row of the item table, since the bag is
    // about held items.
    s.push_back({"UIBag", "an item chosen", true, [](WindowHarness&, engine::GameObject&) {
                     const auto& items = DataManager::Instance().player.item_array;
                     if (auto* v = viewOf<UIBagView>("UIBag"); v && !items.empty())
                         v->onClickItemBtn(items.begin()->first);
                 }});
}

void addChallengeStates(std::vector<WindowState>& s) {
    plain(s, {"UIChallenge", "UITower", "UIOreHome", "UIGamble", "UIGoldFinger", "UIEnergy"});
    s.push_back({"UIChallenge", "a challenge chosen", true, [](WindowHarness&, engine::GameObject&) {
                     const auto& rows = MasterManager::Instance().MstChallengeDict;
                     if (auto* v = viewOf<UIChallengeView>("UIChallenge"); v && !rows.empty())
                         v->onClickItemBtn(rows.begin()->first);
                 }});
}

void addShopStates(std::vector<WindowState>& s) {
    // As with the weapon tabs, the tab number is copied into each function.
    for (int tab = 1; tab <= 3; ++tab)
        s.push_back({"UIShop", "tab " + std::to_string(tab), true, [tab](WindowHarness&, engine::GameObject&) {
                         if (auto* v = viewOf<UIShopView>("UIShop")) v->onChooseShopType(tab);
                     }});
    plain(s, {"UILottery"});
    for (int group = 1; group <= 3; ++group)
        s.push_back({"UILottery", "group " + std::to_string(group) + " in detail", true,
                     [group](WindowHarness&, engine::GameObject&) {
                         if (auto* v = viewOf<UILotteryView>("UILottery")) v->onOpenGroupDetialPanelBtnClick(group);
                     }});
    // Makes a real call for ten draws on the live player. Whatever it changes there is gone at the
    // next state, because open() puts a new fixture player in place first.
    s.push_back({"UILottery", "ten draws shown", true, [](WindowHarness&, engine::GameObject&) {
                     if (auto* v = viewOf<UILotteryView>("UILottery")) v->onLotteryBtnClick(1, 10);
                 }});
}

}  // namespace

// Built at the first call and kept until the program ends, so the reference stays valid. Building
// only stores names and functions; tables, views and the player are looked up when a function
// runs, so the list may be asked for before a harness exists.
const std::vector<WindowState>& windowStates() {
    static const std::vector<WindowState> states = [] {
        std::vector<WindowState> s;
        // The order here is the order in which callers meet the states. A new group of windows has
        // to be added here too, or none of its states is visited.
        addStartStates(s);
        addLobbyStates(s);
        addLobbyFamilyStates(s);
        addSocialStates(s);
        addMapStates(s);
        addRewardStates(s);
        addInfoStates(s);
        addRoleStates(s);
        addTalentStates(s);
        addSkillStates(s);
        addEquipStates(s);
        addAncientStates(s);
        addChallengeStates(s);
        addShopStates(s);
        return s;
    }();
    return states;
}

}  // namespace layoutcheck
