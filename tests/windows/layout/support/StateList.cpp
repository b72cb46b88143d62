// The window states the geometry check and the screenshots go through, and the player they show.

#include <initializer_list>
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

namespace layoutcheck {

namespace {

template <class View>
View* viewOf(const std::string& window) {
    return dynamic_cast<View*>(UIManager::Instance().getUIView(window));
}

}  // namespace

PlyPlayer fixturePlayer() {
    MasterManager& m = MasterManager::Instance();
    PlyPlayer p = PlyPlayer::Create();
    p.level = 260;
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
    if (!m.MstAncientClothDict.empty()) p.ancient_cloth_wear_id = m.MstAncientClothDict.begin()->first;
    int owned = 0;
    for (const auto& [id, row] : m.MstAncientWeaponDict)
        if (owned++ % 2 == 0) p.ancient_weapon_array.set(id, PlyAncientWeapon{id, 1});
    for (const auto& [id, row] : m.MstRoleFormDict) p.role_form_array.set(id, PlyRoleForm::Create(id));
    if (!m.MstRoleFormDict.empty()) p.role_form_id = m.MstRoleFormDict.begin()->first;
    for (const auto& [id, row] : m.MstSuperEquipDict) p.super_equip_array.set(id, PlySuperEquip::Create(id, 1, 3, 2, 1, 1500));
    for (int32_t id = 1; id <= 7; ++id) p.blood_array.set(id, PlyBlood{id, 12, 45});
    for (int32_t id = 11001; id <= 11005; ++id) p.bullet_array.set(id, PlyBullet{id, 6});
    for (int32_t id = 1; id <= 6; ++id) p.role_property_level_array.set(id, 37);
    return p;
}

namespace {

void plain(std::vector<WindowState>& s, std::initializer_list<const char*> names) {
    for (const char* name : names) s.push_back({name});
}

void addLobbyStates(std::vector<WindowState>& s) {
    s.push_back({"UILobby"});
    s.push_back({"UILobby", "a duel running", true, [](WindowHarness& h, engine::GameObject&) {
                     PlyPlayer& p = DataManager::Instance().player;
                     p.map_battle_state = 1;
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
                     h.frame(0.11);
                 }});
    s.push_back({"UINotice", "a toast rising", true, [](WindowHarness& h, engine::GameObject&) {
                     if (auto* notices = viewOf<UINoticeView>("UINotice")) notices->AddNotice("获得 金币 x123.45万");
                     h.frame(0.02);
                 }});
}

void addRoleStates(std::vector<WindowState>& s) {
    plain(s, {"UIPlayer", "UIGodLevel", "UIRoleForm", "UIRoleStar", "UISwordAdvance"});
}

void addSkillStates(std::vector<WindowState>& s) { plain(s, {"UISwordStar", "UISkill", "UISkillStudy", "UIBlood", "UIBullet"}); }

void addAncientStates(std::vector<WindowState>& s) {
    plain(s, {"UIAncientEquip", "UIAncientCloth", "UIArtifact"});
    s.push_back({"UIArtifact", "an artifact chosen", true, [](WindowHarness&, engine::GameObject&) {
                     const auto& rows = MasterManager::Instance().MstArtifactDict;
                     if (auto* v = viewOf<UIArtifactView>("UIArtifact"); v && !rows.empty())
                         v->onClickItemBtn(rows.begin()->first);
                 }});
    for (int tab = 1; tab <= 3; ++tab)
        s.push_back({"UIAncientWeapon", "tab " + std::to_string(tab), true, [tab](WindowHarness&, engine::GameObject&) {
                         if (auto* v = viewOf<UIAncientWeaponView>("UIAncientWeapon")) v->onChooseShopType(tab);
                     }});
}

}  // namespace

const std::vector<WindowState>& windowStates() {
    static const std::vector<WindowState> states = [] {
        std::vector<WindowState> s;
        addLobbyStates(s);
        addRoleStates(s);
        addSkillStates(s);
        addAncientStates(s);
        return s;
    }();
    return states;
}

}  // namespace layoutcheck
