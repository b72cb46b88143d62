#include "windows/skill/UISkillView.h"

#include <cstdio>

#include "battle/BattleModule.h"
#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/SkillRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/skill/SkillWidgets.h"

using namespace skillwidgets;

namespace {

const char* const kSkillCellTemplate = "Prefabs/UI/WrapGroup/SkillCell";
const char* const kStateCellTemplate = "Prefabs/UI/WrapGroup/SkillStateCell";
const char* const kDefaultSkillSprite = "Images/game/material/item/item_skill_0";
constexpr int32_t kDefaultChoice = 301001;

int32_t skillLevel(const PlyPlayer& player, int32_t id) {
    const PlySkill* skill = player.skill_array.find(id);
    return skill ? skill->level : 0;
}

// Chips held against the chips the next level needs (0 at the top of the ladder).
struct ChipProgress {
    BigInteger owned;
    int32_t need = 0;
    std::string text() const { return owned.toString() + "/" + std::to_string(need); }
    float fill() const {
        // With no next level, any chip fills the bar and none leaves it empty (not 0/0).
        const float have = owned.toFloat();
        if (need <= 0) return have > 0 ? 1.0f : 0.0f;
        return have / static_cast<float>(need);
    }
};

ChipProgress chipProgress(const PlyPlayer& player, int32_t id) {
    ChipProgress p;
    p.owned = getItemCount(player, id);
    const MstChipUpgrade* next = MasterManager::Instance().getChipUpgrade(skillLevel(player, id) + 1);
    p.need = next ? next->need_chip_count : 0;
    return p;
}

engine::Color widgetColor(const ::Color& c) { return engine::Color::fromBytes(c.r, c.g, c.b, c.a); }

std::string twoDecimals(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

SkillCell::SkillCell(int32_t skill, UISkillView* view) : id(skill), mainView(view) { path = kSkillCellTemplate; }

void SkillCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    Bg = engine::Handle<engine::Image>(transform ? transform->gameObject().getComponent<engine::Image>() : nullptr);
    Quality = find<engine::Image>(transform, "SkillCell", "Quality");
    Img = find<engine::Image>(transform, "SkillCell", "Img");
    Level = find<engine::Text>(transform, "SkillCell", "Level");
    Chip = find<engine::Text>(transform, "SkillCell", "Chip");
    Progress = find<engine::Slider>(transform, "SkillCell", "Progress");
    ClickBtn = find<UIScaleButton>(transform, "SkillCell", "ClickBtn");
    if (UIScaleButton* b = ClickBtn.get()) b->onClick.addListener([this] { onClickBtnClick(); });
    onRefresh();
}

void SkillCell::onClickBtnClick() {
    if (mainView) mainView->onClickItemBtn(id);
}

void SkillCell::onRefresh() {
    MasterManager& master = MasterManager::Instance();
    const MstSkill* row = master.getSkill(id);
    if (!row) return;
    const PlyPlayer& player = DataManager::Instance().player;
    if (engine::Image* q = Quality.get()) q->setSprite(UIUtil::LoadSprite(MasterManager::getArtifactQualityPath(row->quality)));
    if (engine::Image* img = Img.get()) img->setSprite(UIUtil::LoadSprite(master.getItemPath(id)));
    setText(Level, std::to_string(skillLevel(player, id)));
    const ChipProgress chips = chipProgress(player, id);
    setText(Chip, chips.text());
    if (engine::Slider* s = Progress.get()) s->setValue(chips.fill());
    const bool chosen = mainView && mainView->choose_id == id;
    if (engine::Image* bg = Bg.get()) bg->setColor(widgetColor(CommonUtil::GetColor(chosen ? "#D5FF12" : "#FFFFFF")));
}

int SkillCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const SkillCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

SkillStateCell::SkillStateCell(int32_t skill) : skillId(skill) { path = kStateCellTemplate; }

void SkillStateCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    SkillBg = find<engine::Image>(transform, "SkillStateCell", "SkillBg");
    SkillImg = find<engine::Image>(transform, "SkillStateCell", "SkillImg");
    std::string sprite = kDefaultSkillSprite;
    if (skillId != 1)
        if (const MstItem* item = MasterManager::Instance().getItem(skillId)) sprite = item->path;
    if (engine::Image* bg = SkillBg.get()) bg->setSprite(UIUtil::LoadSprite(sprite));
    if (engine::Image* img = SkillImg.get()) img->setSprite(UIUtil::LoadSprite(sprite));
    onRefresh();
}

void SkillStateCell::onRefresh() {
    // The cooldown fill follows the scene battle's hero; without one the image keeps what it shows.
    PlayerObject* hero = BattleModule::Instance().battlePlayer.get();
    if (!hero) return;
    for (const SkillInfo& skill : hero->skillArray) {
        if (skill.skill_id != skillId) continue;
        if (engine::Image* img = SkillImg.get()) img->setFillAmount(skill.use_timer / hero->getSkillCd(skill.skill_id));
    }
}

int SkillStateCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const SkillStateCell*>(&other);
    return o && skillId < o->skillId ? -1 : 1;
}

void UISkillView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    const std::string owner = "UISkill";
    auto text = [&](const char* name) { return find<engine::Text>(root, owner, std::string("ContentRoot/") + name); };
    auto image = [&](const char* name) { return find<engine::Image>(root, owner, std::string("ContentRoot/") + name); };
    auto button = [&](const char* name) { return find<UIScaleButton>(root, owner, std::string("ContentRoot/") + name); };
    MaskBtn = button("MaskBtn");
    SkillGroup = std::make_unique<UIWrapGroup>(root, "ContentRoot/SkillList/SkillListView/SkillListContent",
                                               kSkillCellTemplate);
    TotalRate = text("TotalRate");
    UpgradeAllBtn = button("UpgradeAllBtn");
    QualityImg = image("QualityImg");
    Img = image("Img");
    Name = text("Name");
    Quality = text("Quality");
    Level = text("Level");
    ChipCount = text("ChipCount");
    NormalRate = text("NormalRate");
    Progress = find<engine::Slider>(root, owner, "ContentRoot/Progress");
    UpgradeBtn = button("UpgradeBtn");
    OpenLotteryBtn = button("OpenLotteryBtn");
    CoolDown = text("CoolDown");
    Damage = text("Damage");
    Desc = text("Desc");
    bind<UISkillView>(MaskBtn.get(), *this, [](UISkillView& v) { v.onMaskBtnClick(); });
    bind<UISkillView>(UpgradeAllBtn.get(), *this, [](UISkillView& v) { v.onUpgradeAllBtnClick(); });
    bind<UISkillView>(UpgradeBtn.get(), *this, [](UISkillView& v) { v.onUpgradeBtnClick(); });
    bind<UISkillView>(OpenLotteryBtn.get(), *this, [](UISkillView& v) { v.onOpenLotteryBtnClick(); });
}

void UISkillView::Start() {
    UIBaseView::Start();
    initSkillList();
    onRefresh();
}

void UISkillView::Update() { UIBaseView::Update(); }

void UISkillView::onInit(const std::string& v) { viewName = v; }

void UISkillView::onDestroy() { UIBaseView::onDestroy(); }

void UISkillView::onMaskBtnClick() { UIManager::Instance().CloseUI("UISkill"); }

void UISkillView::onUpgradeAllBtnClick() {
    skillUpgradeAll(DataManager::Instance().player);
    refreshCells();
    onRefresh();
}

void UISkillView::onUpgradeBtnClick() {
    if (!skillUpgrade(DataManager::Instance().player, choose_id, true)) return;
    refreshCells();
    onRefresh();
}

void UISkillView::onOpenLotteryBtnClick() { UIManager::Instance().OpenUI("UILottery"); }

void UISkillView::onClickItemBtn(int32_t id) {
    choose_id = id;
    onRefresh();
    refreshCells();
}

void UISkillView::refreshCells() {
    for (auto& cell : SkillList) cell->onRefresh();
}

void UISkillView::clearSkillList() {
    for (auto& cell : SkillList) cell->Clear();
    SkillList.clear();
}

void UISkillView::initSkillList() {
    clearSkillList();
    for (const auto& [id, row] : MasterManager::Instance().MstSkillDict)
        SkillList.push_back(std::make_unique<SkillCell>(row.id, this));
    UIWrapGroup::sortCells(SkillList);
    if (SkillGroup) SkillGroup->reset(SkillList);
    onClickItemBtn(kDefaultChoice);
}

void UISkillView::onRefresh() {
    MasterManager& master = MasterManager::Instance();
    const PlyPlayer& player = DataManager::Instance().player;
    long long total = 0;
    for (const auto& [id, skill] : player.skill_array)
        if (const MstSkill* row = master.getSkill(id))
            total += row->normal_rate + static_cast<long long>(row->normal_level_rate) * (skill.level - 1);
    setText(TotalRate, "总效果：攻击力 +" + CommonUtil::FormatNumberPercent(BigInteger(total), 2));

    const MstSkill* row = master.getSkill(choose_id);
    if (!row) return;
    const int32_t level = skillLevel(player, choose_id);
    if (engine::Image* q = QualityImg.get()) q->setSprite(UIUtil::LoadSprite(MasterManager::getArtifactQualityPath(row->quality)));
    if (engine::Image* img = Img.get()) img->setSprite(UIUtil::LoadSprite(master.getItemPath(choose_id)));
    setText(Level, "等级" + std::to_string(level));
    setText(Name, row->name);
    setText(Quality, StringManager::GetEquipQualityString(row->quality));
    if (engine::Text* t = Quality.get()) t->setColor(widgetColor(CommonUtil::getColorByQuality(row->quality)));
    const ChipProgress chips = chipProgress(player, choose_id);
    if (engine::Slider* s = Progress.get()) s->setValue(chips.fill());
    setText(ChipCount, chips.text());
    const long long rate =
        row->normal_rate + static_cast<long long>(row->normal_level_rate) * (level > 1 ? level - 1 : 0);
    setText(NormalRate, "+" + CommonUtil::FormatNumberPercent(BigInteger(rate), 2));
    setText(CoolDown, twoDecimals(static_cast<float>(row->cd) / 1000.0f) + "秒");
    setText(Damage, twoDecimals(static_cast<float>(row->skill_param_1) / 100.0f) + "%");
    setText(Desc, row->skill_desc);
}
