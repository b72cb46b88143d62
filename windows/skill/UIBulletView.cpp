#include "windows/skill/UIBulletView.h"

#include <cstdio>

#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/BulletRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/skill/SkillWidgets.h"

using namespace skillwidgets;

namespace {

const char* const kRowRoot = "ContentRoot/BulletList/BulletListView/BulletListContent/Blood";
const char* const kNames[5] = {"重伤", "迅捷", "聚合", "纯粹", "虚幻"};
constexpr int32_t kFirstId = 11001;

// A level row lacking the entry for this upgrade counts as no row.
const int32_t* entry(const MstBullet* row, const std::map<int32_t, int32_t> MstBullet::*column, int32_t id) {
    if (!row) return nullptr;
    auto it = (row->*column).find(id);
    return it == (row->*column).end() ? nullptr : &it->second;
}

std::string percent(int32_t v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<float>(v) / 100.0f);
    return buf;
}

std::string effectText(int32_t id, const int32_t* v) {
    switch (id) {
    case 11001: return "提高元气弹" + (v ? percent(*v) : std::string("0")) + "%伤害";
    case 11002: return "提高元气弹" + (v ? percent(*v) : std::string("0")) + "%飞行速度";
    case 11003: return "元气弹有" + (v ? percent(*v) : std::string("0")) + "%的概率造成范围伤害";
    case 11004: return "元气弹有" + (v ? percent(*v) : std::string("0")) + "%的概率造成3倍总伤害";
    default: return "元气弹分裂" + std::to_string(v ? *v : 0) + "个";
    }
}

}  // namespace

void UIBulletView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    const std::string owner = "UIBullet";
    MaskBtn = find<UIScaleButton>(root, owner, "ContentRoot/MaskBtn");
    bind<UIBulletView>(MaskBtn.get(), *this, [](UIBulletView& v) { v.onMaskBtnClick(); });
    for (int i = 0; i < 5; ++i) {
        const std::string row = kRowRoot + std::to_string(i + 1) + "/";
        const int32_t id = kFirstId + i;
        Name[i] = find<engine::Text>(root, owner, row + "Name");
        Desc[i] = find<engine::Text>(root, owner, row + "Desc");
        CostItem[i] = find<engine::Text>(root, owner, row + "CostItem");
        UpgradeBtn[i] = find<UIScaleButton>(root, owner, row + "UpgradeBtn");
        bind<UIBulletView>(UpgradeBtn[i].get(), *this, [id](UIBulletView& v) { v.onUpgradeBtnClick(id); });
    }
}

void UIBulletView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIBulletView::Update() { UIBaseView::Update(); }

void UIBulletView::onInit(const std::string& v) { viewName = v; }

void UIBulletView::onDestroy() { UIBaseView::onDestroy(); }

void UIBulletView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIBullet"); }

void UIBulletView::onUpgradeBtnClick(int32_t id) {
    if (upgradeBullet(DataManager::Instance().player, id)) onRefresh();
}

void UIBulletView::onRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    MasterManager& master = MasterManager::Instance();
    for (int i = 0; i < 5; ++i) {
        const int32_t id = kFirstId + i;
        const PlyBullet* bullet = player.bullet_array.find(id);
        const int32_t level = bullet ? bullet->level : 0;
        setText(Name[i], std::string(kNames[i]) + "(Lv" + std::to_string(level) + ")");
        const int32_t* cost = entry(master.getBullet(level + 1), &MstBullet::costArray, id);
        setText(CostItem[i], cost ? master.getItemName(id) + " " + getItemCount(player, id).toString() + "/" +
                                        std::to_string(*cost)
                                  : std::string("已达最大等级"));
        setText(Desc[i], effectText(id, entry(master.getBullet(level), &MstBullet::paramArray, id)));
    }
}
