/*
 * Runs the skill window: a list of skill cells, a detail area for the chosen skill and a total
 * over the player's skills. The view's choose_id links them, since a cell press sets it and both
 * the details and the cells' highlight are drawn from it. Upgrades go to the skill rules, after
 * which cells and details are redrawn separately, because neither redraw includes the other.
 * SkillStateCell is independent of that choice and shows the cooldown of one skill of the battle
 * hero.
 */
#include "windows/skill/UISkillView.h"

#include "battle/BattleModule.h"
#include "core/CommonUtil.h"
#include "core/StringManager.h"
#include "core/UIManager.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/gear/SkillRules.h"
#include "player/modules/PlyPlayerRules.h"
#include "windows/ViewKit.h"

using viewkit::setColor;
using viewkit::setFill;
using viewkit::setSprite;
using viewkit::setText;

namespace {

// Sprite for skill id 1 and for skills without an item row.
const char* const kDefaultSkillSprite = "Images/game/material/item/item_skill_0";
// Skill selected whenever the list is built, so the detail area has something to show before the
// first press.
constexpr int32_t kDefaultChoice = 301001;

// A skill the player does not have yet counts as level 0.
int32_t skillLevel(const PlyPlayer& player, int32_t id) {
    const PlySkill* skill = player.skill_array.find(id);
    return skill ? skill->level : 0;
}

// Chips held against the chips the next level needs (0 at the top of the ladder).
struct ChipProgress {
    BigInteger owned;
    int32_t need = 0;
    // With 5 chips held and 20 needed this gives "5/20", and fill() gives 0.25.
    std::string text() const { return owned.toString() + "/" + std::to_string(need); }
    float fill() const {
        // With no next level, any chip fills the bar and none leaves it empty (not 0/0).
        const float have = owned.toFloat();
        if (need <= 0) return have > 0 ? 1.0f : 0.0f;
        // Not capped here: 30 chips against 20 give 1.5.
        return have / static_cast<float>(need);
    }
};

// Shared by cell and detail area so that both show the same numbers. The skill id is also the item
// id of its chips.
ChipProgress chipProgress(const PlyPlayer& player, int32_t id) {
    ChipProgress p;
    p.owned = getItemCount(player, id);
    // The need belongs to the level to be reached: a skill at level 0 reads row 1, and past the
    // last row it becomes 0.
    const MstChipUpgrade* next = MasterManager::Instance().getChipUpgrade(skillLevel(player, id) + 1);
    p.need = next ? next->need_chip_count : 0;
    return p;
}

}  // namespace

const UIWidgetTable<SkillCell> SkillCell::widgets{
    "Prefabs/UI/WrapGroup/SkillCell",
    {
        {"", &SkillCell::Bg},
        {"Quality", &SkillCell::Quality},
        {"Img", &SkillCell::Img},
        {"Level", &SkillCell::Level},
        {"Chip", &SkillCell::Chip},
        {"Progress", &SkillCell::Progress},
        {"ClickBtn", &SkillCell::ClickBtn, &SkillCell::onClickBtnClick},
    }};

const UIWidgetTable<SkillStateCell> SkillStateCell::widgets{
    "Prefabs/UI/WrapGroup/SkillStateCell",
    {
        {"SkillBg", &SkillStateCell::SkillBg},
        {"SkillImg", &SkillStateCell::SkillImg},
    }};

const UIWidgetTable<UISkillView> UISkillView::widgets{
    "UISkill",
    {
        {"ContentRoot/MaskBtn", &UISkillView::MaskBtn, &UISkillView::onMaskBtnClick},
        {"ContentRoot/SkillList/SkillListView/SkillListContent", &UISkillView::SkillGroup, SkillCell::widgets.name()},
        {"ContentRoot/TotalRate", &UISkillView::TotalRate},
        {"ContentRoot/UpgradeAllBtn", &UISkillView::UpgradeAllBtn, &UISkillView::onUpgradeAllBtnClick},
        {"ContentRoot/QualityImg", &UISkillView::QualityImg},
        {"ContentRoot/Img", &UISkillView::Img},
        {"ContentRoot/Name", &UISkillView::Name},
        {"ContentRoot/Quality", &UISkillView::Quality},
        {"ContentRoot/Level", &UISkillView::Level},
        {"ContentRoot/ChipCount", &UISkillView::ChipCount},
        {"ContentRoot/NormalRate", &UISkillView::NormalRate},
        {"ContentRoot/Progress", &UISkillView::Progress},
        {"ContentRoot/UpgradeBtn", &UISkillView::UpgradeBtn, &UISkillView::onUpgradeBtnClick},
        {"ContentRoot/OpenLotteryBtn", &UISkillView::OpenLotteryBtn, &UISkillView::onOpenLotteryBtnClick},
        {"ContentRoot/CoolDown", &UISkillView::CoolDown},
        {"ContentRoot/Damage", &UISkillView::Damage},
        {"ContentRoot/Desc", &UISkillView::Desc},
    }};

SkillCell::SkillCell(int32_t skill, UISkillView* view) : id(skill), mainView(view) { path = widgets.name(); }

// bind must run before onRefresh, which draws through the bound handles.
void SkillCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    onRefresh();
}

void SkillCell::onClickBtnClick() {
    if (mainView) mainView->onClickItemBtn(id);
}

void SkillCell::onRefresh() {
    MasterManager& master = MasterManager::Instance();
    const MstSkill* row = master.getSkill(id);
    // A skill without a master row leaves the cell unchanged.
    if (!row) return;
    const PlyPlayer& player = DataManager::Instance().player;
    setSprite(Quality, MasterManager::getArtifactQualityPath(row->quality));
    setSprite(Img, master.getItemPath(id));
    setText(Level, std::to_string(skillLevel(player, id)));
    const ChipProgress chips = chipProgress(player, id);
    setText(Chip, chips.text());
    setFill(Progress, chips.fill());
    // Compared at each redraw, so after a new choice both the old and the new cell must be
    // refreshed.
    const bool chosen = mainView && mainView->choose_id == id;
    setColor(Bg, CommonUtil::GetColor(chosen ? "#D5FF12" : "#FFFFFF"));
}

// Ascending skill id; a cell of another type gives 1.
int SkillCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const SkillCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

SkillStateCell::SkillStateCell(int32_t skill) : skillId(skill) { path = widgets.name(); }

void SkillStateCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    widgets.bind(*this);
    std::string sprite = kDefaultSkillSprite;
    // Id 1 skips the item lookup and keeps the default sprite.
    if (skillId != 1)
        if (const MstItem* item = MasterManager::Instance().getItem(skillId)) sprite = item->path;
    // Background and image get the same sprite; onRefresh later changes only the fill of the upper
    // one, so the background stays whole behind it.
    setSprite(SkillBg, sprite);
    setSprite(SkillImg, sprite);
    onRefresh();
}

void SkillStateCell::onRefresh() {
    // The cooldown fill follows the scene battle's hero; without one the image keeps what it shows.
    PlayerObject* hero = BattleModule::Instance().battlePlayer.get();
    if (!hero) return;
    for (const SkillInfo& skill : hero->skillArray) {
        if (skill.skill_id != skillId) continue;
        // Share of the cooldown on the timer: 3 out of 12 fills a quarter.
        setFill(SkillImg, skill.use_timer / hero->getSkillCd(skill.skill_id));
    }
}

int SkillStateCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const SkillStateCell*>(&other);
    return o && skillId < o->skillId ? -1 : 1;
}

void UISkillView::Awake() {
    UIBaseView::Awake();
    widgets.bind(*this);
}

void UISkillView::Start() {
    UIBaseView::Start();
    // Builds the cells after Awake has bound SkillGroup, which receives them.
    initSkillList();
    onRefresh();
}

void UISkillView::Update() { UIBaseView::Update(); }

void UISkillView::onInit(const std::string& v) { viewName = v; }

void UISkillView::onDestroy() { UIBaseView::onDestroy(); }

void UISkillView::onMaskBtnClick() { UIManager::Instance().CloseUI("UISkill"); }

void UISkillView::onUpgradeAllBtnClick() {
    // The result is not consulted; cells and details are redrawn in either case.
    skillUpgradeAll(DataManager::Instance().player);
    refreshCells();
    onRefresh();
}

void UISkillView::onUpgradeBtnClick() {
    // Works on the chosen skill. A refusal leaves the player's data as drawn, so the redraw is
    // skipped.
    if (!skillUpgrade(DataManager::Instance().player, choose_id, true)) return;
    refreshCells();
    onRefresh();
}

void UISkillView::onOpenLotteryBtnClick() { UIManager::Instance().OpenUI("UILottery"); }

void UISkillView::onClickItemBtn(int32_t id) {
    // Set before the two redraws, because both read it.
    choose_id = id;
    onRefresh();
    refreshCells();
}

void UISkillView::refreshCells() {
    for (auto& cell : SkillList) cell->onRefresh();
}

void UISkillView::clearSkillList() {
    // Clear() runs on living cells; the vector owns them and destroys them in the next step.
    for (auto& cell : SkillList) cell->Clear();
    SkillList.clear();
}

// Rebuilds the list from all master skills, including those the player lacks, which then show
// level 0.
void UISkillView::initSkillList() {
    clearSkillList();
    for (const auto& [id, row] : MasterManager::Instance().MstSkillDict)
        SkillList.push_back(std::make_unique<SkillCell>(row.id, this));
    // Sorting comes before reset so that the group gets the cells in id order.
    UIWrapGroup::sortCells(SkillList);
    if (SkillGroup) SkillGroup->reset(SkillList);
    // Goes through the normal press handler, which sets the choice, fills the details and
    // highlights the matching cell.
    onClickItemBtn(kDefaultChoice);
}

void UISkillView::onRefresh() {
    MasterManager& master = MasterManager::Instance();
    const PlyPlayer& player = DataManager::Instance().player;
    // Sums the passive rate over the player's skills, using 64 bits for the products too. A skill
    // at level 3 with base 100 and 20 per level adds 100 + 20 * 2 = 140. Skills without a master
    // row are left out.
    long long total = 0;
    for (const auto& [id, skill] : player.skill_array)
        if (const MstSkill* row = master.getSkill(id))
            total += row->normal_rate + static_cast<long long>(row->normal_level_rate) * (skill.level - 1);
    setText(TotalRate, "总效果：攻击力 +" + CommonUtil::FormatNumberPercent(BigInteger(total), 2));

    const MstSkill* row = master.getSkill(choose_id);
    // The total is already drawn at this point; only the details of the chosen skill are left as
    // they were.
    if (!row) return;
    const int32_t level = skillLevel(player, choose_id);
    setSprite(QualityImg, MasterManager::getArtifactQualityPath(row->quality));
    setSprite(Img, master.getItemPath(choose_id));
    setText(Level, "等级" + std::to_string(level));
    setText(Name, row->name);
    setText(Quality, StringManager::GetEquipQualityString(row->quality), CommonUtil::getColorByQuality(row->quality));
    const ChipProgress chips = chipProgress(player, choose_id);
    setFill(Progress, chips.fill());
    setText(ChipCount, chips.text());
    // The per-level part starts at level 2, so a skill at level 0 shows the same rate as at level
    // 1.
    const long long rate =
        row->normal_rate + static_cast<long long>(row->normal_level_rate) * (level > 1 ? level - 1 : 0);
    setText(NormalRate, "+" + CommonUtil::FormatNumberPercent(BigInteger(rate), 2));
    // The master value is in milliseconds: 1500 is shown as "1.50秒".
    setText(CoolDown, CommonUtil::FormatFixed(static_cast<float>(row->cd) / 1000.0f, 2) + "秒");
    // Stored in hundredths of a percent: 12500 is shown as "125.00%".
    setText(Damage, CommonUtil::FormatFixed(static_cast<float>(row->skill_param_1) / 100.0f, 2) + "%");
    setText(Desc, row->skill_desc);
}
