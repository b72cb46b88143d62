#include "windows/talent/UIRoleTalentView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "core/UIUtil.h"
#include "masterdata/MasterManager.h"
#include "platform/engine/Engine.h"
#include "player/DataManager.h"
#include "player/modules/PlyPlayerRules.h"
#include "player/progression/TalentRules.h"
#include "windows/talent/TalentWidgets.h"

namespace {

const char* const kRoleTalentCellTemplate = "Prefabs/UI/WrapGroup/RoleTalentCell";
const char* const kDetial = "ContentRoot/RoleTalentDetialPanel/RoleTalentDetialContent/";
constexpr int32_t kLuckStones[3] = {1331, 1332, 1333};
const char* const kLuckStoneNames[3] = {"气运石 ", "珍品气运石 ", "传说气运石 "};

engine::Color qualityColour(int quality) {
    ::Color c = CommonUtil::getColorByQuality(quality);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

void drawFrame(engine::Image* image, int quality) {
    if (image) image->setSprite(UIUtil::LoadSprite(MasterManager::getTalentQualityPath(quality)));
}

void drawName(engine::Text* label, const MstRoleTalent& row) {
    if (!label) return;
    label->setText(row.name);
    label->setColor(qualityColour(row.quality));
}

void show(engine::Component* c, bool on) {
    if (c) c->gameObject().setActive(on);
}

}  // namespace

// ---- UIRoleTalent

void UIRoleTalentView::Awake() {
    UIBaseView::Awake();
    using talentwidgets::find;
    engine::Transform* root = &transform();
    const std::string owner = "UIRoleTalent";
    MaskBtn = find<UIScaleButton>(root, owner, "ContentRoot/MaskBtn");
    FirstTips = find<engine::Text>(root, owner, "ContentRoot/FirstTips");
    RefreshBtn = find<UIScaleButton>(root, owner, "ContentRoot/RefreshBtn");
    SecondTips = find<engine::Text>(root, owner, "ContentRoot/SecondTips");
    OpenAllBtn = find<UIScaleButton>(root, owner, "ContentRoot/OpenAllBtn");
    engine::Handle<UIScaleButton>* slots[6] = {&RoleTalent1, &RoleTalent2, &RoleTalent3,
                                               &RoleTalent4, &RoleTalent5, &RoleTalent6};
    for (int pos = 1; pos <= 6; ++pos)
        *slots[pos - 1] = find<UIScaleButton>(root, owner, "ContentRoot/RoleTalent" + std::to_string(pos));
    RoleTalentDetialPanel = UIUtil::FindObj(root, "ContentRoot/RoleTalentDetialPanel");
    if (!RoleTalentDetialPanel) engine::Debug::LogError(owner + ": no ContentRoot/RoleTalentDetialPanel in its template");
    RoleTalentDetialPanelMaskBtn =
        find<UIScaleButton>(root, owner, "ContentRoot/RoleTalentDetialPanel/RoleTalentDetialPanelMaskBtn");
    const std::string d = kDetial;
    Quality = find<engine::Image>(root, owner, d + "Quality");
    Name = find<engine::Text>(root, owner, d + "Name");
    Desc = find<engine::Text>(root, owner, d + "Desc");
    RoleTalentDetialRefreshBtn1 = find<UIScaleButton>(root, owner, d + "RoleTalentDetialRefreshBtn1");
    RoleTalentDetialRefreshBtn2 = find<UIScaleButton>(root, owner, d + "RoleTalentDetialRefreshBtn2");
    RoleTalentDetialRefreshBtn3 = find<UIScaleButton>(root, owner, d + "RoleTalentDetialRefreshBtn3");
    RefreshCostItem1 = find<engine::Text>(root, owner, d + "RefreshCostItem1");
    RefreshCostItem2 = find<engine::Text>(root, owner, d + "RefreshCostItem2");
    RefreshCostItem3 = find<engine::Text>(root, owner, d + "RefreshCostItem3");
    NewQuality = find<engine::Image>(root, owner, d + "NewQuality");
    NewName = find<engine::Text>(root, owner, d + "NewName");
    NewDesc = find<engine::Text>(root, owner, d + "NewDesc");
    RoleTalentDetialReplaceBtn = find<UIScaleButton>(root, owner, d + "RoleTalentDetialReplaceBtn");
    RoleTalentDetialRemoveBtn = find<UIScaleButton>(root, owner, d + "RoleTalentDetialRemoveBtn");

    using talentwidgets::bindViewPress;
    using V = UIRoleTalentView;
    bindViewPress(MaskBtn.get(), *this, [](V& v) { v.onMaskBtnClick(); });
    bindViewPress(RefreshBtn.get(), *this, [](V& v) { v.onRefreshBtnClick(); });
    bindViewPress(OpenAllBtn.get(), *this, [](V& v) { v.onOpenAllBtnClick(); });
    for (int pos = 1; pos <= 6; ++pos)
        bindViewPress(slots[pos - 1]->get(), *this, [pos](V& v) { v.onRoleTalentClick(pos); });
    bindViewPress(RoleTalentDetialPanelMaskBtn.get(), *this, [](V& v) { v.onRoleTalentDetialPanelMaskBtnClick(); });
    bindViewPress(RoleTalentDetialRefreshBtn1.get(), *this, [](V& v) { v.onRoleTalentDetialRefreshBtnClick(1); });
    bindViewPress(RoleTalentDetialRefreshBtn2.get(), *this, [](V& v) { v.onRoleTalentDetialRefreshBtnClick(2); });
    bindViewPress(RoleTalentDetialRefreshBtn3.get(), *this, [](V& v) { v.onRoleTalentDetialRefreshBtnClick(3); });
    bindViewPress(RoleTalentDetialReplaceBtn.get(), *this, [](V& v) { v.onRoleTalentDetialReplaceBtnClick(); });
    bindViewPress(RoleTalentDetialRemoveBtn.get(), *this, [](V& v) { v.onRoleTalentDetialRemoveBtnClick(); });

    if (RoleTalentDetialPanel) RoleTalentDetialPanel->setActive(false);
    choose_pos = 0;
}

void UIRoleTalentView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIRoleTalentView::Update() { UIBaseView::Update(); }

void UIRoleTalentView::onInit(const std::string& v) { viewName = v; }

void UIRoleTalentView::onDestroy() { UIBaseView::onDestroy(); }

void UIRoleTalentView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRoleTalent"); }

void UIRoleTalentView::onRefreshBtnClick() {
    if (refreshRoleTalent(DataManager::Instance().player)) onRefresh();
}

void UIRoleTalentView::onOpenAllBtnClick() { UIManager::Instance().OpenUI("UIRoleTalentList"); }

void UIRoleTalentView::onRoleTalentClick(int pos) {
    if (!DataManager::Instance().player.role_talent_array.find(pos)) return;
    choose_pos = pos;
    if (RoleTalentDetialPanel) RoleTalentDetialPanel->setActive(true);
    onDetialPanelRefresh();
    onRefresh();
}

void UIRoleTalentView::onRoleTalentDetialPanelMaskBtnClick() {
    if (RoleTalentDetialPanel) RoleTalentDetialPanel->setActive(false);
    choose_pos = 0;
}

void UIRoleTalentView::onRoleTalentDetialRefreshBtnClick(int type) {
    PlyPlayer& player = DataManager::Instance().player;
    if (!player.role_talent_array.find(choose_pos)) return;
    refreshRoleTalentByPos(player, choose_pos, type);  // refusals toast; the panel redraws either way
    onDetialPanelRefresh();
    onRefresh();
}

void UIRoleTalentView::onRoleTalentDetialReplaceBtnClick() {
    PlyPlayer& player = DataManager::Instance().player;
    if (!player.role_talent_array.find(choose_pos)) return;
    replaceRoleTalentByPos(player, choose_pos);
    onDetialPanelRefresh();
    onRefresh();
    engine().events().broadcast("OnUILobbyRefreshTalent");
}

void UIRoleTalentView::onRoleTalentDetialRemoveBtnClick() {
    PlyPlayer& player = DataManager::Instance().player;
    if (!player.role_talent_array.find(choose_pos)) return;
    removeRoleTalentByPos(player, choose_pos);
    onDetialPanelRefresh();
    onRefresh();
}

void UIRoleTalentView::onRefresh() {
    const PlyPlayer& player = DataManager::Instance().player;
    const bool rolled = !player.role_talent_array.empty();
    show(FirstTips.get(), !rolled);
    show(RefreshBtn.get(), !rolled);
    show(SecondTips.get(), rolled);
    show(OpenAllBtn.get(), rolled);
    UIScaleButton* slots[6] = {RoleTalent1.get(), RoleTalent2.get(), RoleTalent3.get(),
                               RoleTalent4.get(), RoleTalent5.get(), RoleTalent6.get()};
    for (int pos = 1; pos <= 6; ++pos) {
        UIScaleButton* button = slots[pos - 1];
        if (!button) continue;
        const PlyRoleTalent* slot = player.role_talent_array.find(pos);
        button->gameObject().setActive(slot != nullptr);
        if (!slot) continue;
        const MstRoleTalent* row = MasterManager::Instance().getRoleTalent(slot->talent_id);
        if (!row) continue;  // keeps its last look
        drawFrame(button->btnImage.get(), row->quality);
        button->setString(row->name);
        button->setStringColor(qualityColour(row->quality));
    }
}

void UIRoleTalentView::onDetialPanelRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    const PlyRoleTalent* slot = player.role_talent_array.find(choose_pos);
    if (!slot) return;
    const MasterManager& master = MasterManager::Instance();
    if (const MstRoleTalent* held = master.getRoleTalent(slot->talent_id)) {
        drawFrame(Quality.get(), held->quality);
        drawName(Name.get(), *held);
        if (Desc) Desc->setText(held->desc);
    }
    engine::Text* counts[3] = {RefreshCostItem1.get(), RefreshCostItem2.get(), RefreshCostItem3.get()};
    for (int i = 0; i < 3; ++i)
        if (counts[i])
            counts[i]->setText(kLuckStoneNames[i] + CommonUtil::FormatNumber(getItemCount(player, kLuckStones[i])));

    if (slot->new_talent_id != 0) {
        const MstRoleTalent* candidate = master.getRoleTalent(slot->new_talent_id);
        if (!candidate) return;  // the candidate widgets keep their last look
        show(NewQuality.get(), true);
        drawFrame(NewQuality.get(), candidate->quality);
        drawName(NewName.get(), *candidate);
        if (NewDesc) NewDesc->setText(candidate->desc);
        show(RoleTalentDetialReplaceBtn.get(), true);
        show(RoleTalentDetialRemoveBtn.get(), true);
    } else {
        show(NewQuality.get(), false);
        if (NewName) NewName->setText("");
        if (NewDesc) NewDesc->setText("");
        show(RoleTalentDetialReplaceBtn.get(), false);
        show(RoleTalentDetialRemoveBtn.get(), false);
    }
}

// ---- RoleTalentCell

RoleTalentCell::RoleTalentCell(int32_t rowId, UIRoleTalentListView* view) : id(rowId), mainView(view) {
    path = kRoleTalentCellTemplate;
}

void RoleTalentCell::OnCreateComplete() {
    WrapGroupCell::OnCreateComplete();
    // The button and the frame sit on the row's own root.
    ClickBtn = talentwidgets::find<UIScaleButton>(transform, "RoleTalentCell", "").get();
    Quality = talentwidgets::find<engine::Image>(transform, "RoleTalentCell", "").get();
    Name = talentwidgets::find<engine::Text>(transform, "RoleTalentCell", "Text").get();
    talentwidgets::bindPress(ClickBtn, this, [](RoleTalentCell& c) { c.onClickBtnClick(); });
    onRefresh();
}

void RoleTalentCell::onRefresh() {
    const MstRoleTalent* row = MasterManager::Instance().getRoleTalent(id);
    if (!row) return;
    drawFrame(Quality, row->quality);
    drawName(Name, *row);
}

int RoleTalentCell::RealCompareTo(const WrapGroupCell& other) const {
    const auto* o = dynamic_cast<const RoleTalentCell*>(&other);
    return o && id < o->id ? -1 : 1;
}

void RoleTalentCell::onClickBtnClick() {
    ParamInfo param;
    param.intParam1 = id;
    DataManager::Instance().viewCallBackParam = param;
    UIManager::Instance().OpenUI("UIRoleTalentDetial");
}

// ---- UIRoleTalentList

void UIRoleTalentListView::Awake() {
    UIBaseView::Awake();
    MaskBtn = talentwidgets::find<UIScaleButton>(&transform(), "UIRoleTalentList", "ContentRoot/MaskBtn");
    talentwidgets::bindViewPress(MaskBtn.get(), *this, [](UIRoleTalentListView& v) { v.onMaskBtnClick(); });
    RoleTalentGroup = std::make_unique<UIWrapGroup>(
        &transform(), "ContentRoot/RoleTalentList/RoleTalentListView/RoleTalentListContent", kRoleTalentCellTemplate);
}

void UIRoleTalentListView::Start() {
    UIBaseView::Start();
    initRoleTalentList();
}

void UIRoleTalentListView::Update() { UIBaseView::Update(); }

void UIRoleTalentListView::onInit(const std::string& v) { viewName = v; }

void UIRoleTalentListView::onDestroy() { UIBaseView::onDestroy(); }

void UIRoleTalentListView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRoleTalentList"); }

void UIRoleTalentListView::clearRoleTalentList() {
    for (auto& cell : RoleTalentList) cell->Clear();
    RoleTalentList.clear();
}

void UIRoleTalentListView::initRoleTalentList() {
    clearRoleTalentList();
    for (const auto& [id, row] : MasterManager::Instance().MstRoleTalentDict)
        RoleTalentList.push_back(std::make_unique<RoleTalentCell>(row.id, this));
    UIWrapGroup::sortCells(RoleTalentList);
    if (RoleTalentGroup) RoleTalentGroup->reset(RoleTalentList);
}

// ---- UIRoleTalentDetial

void UIRoleTalentDetialView::Awake() {
    UIBaseView::Awake();
    using talentwidgets::find;
    engine::Transform* root = &transform();
    MaskBtn = find<UIScaleButton>(root, "UIRoleTalentDetial", "ContentRoot/MaskBtn");
    Quality = find<engine::Image>(root, "UIRoleTalentDetial", "ContentRoot/Quality");
    Name = find<engine::Text>(root, "UIRoleTalentDetial", "ContentRoot/Name");
    Desc = find<engine::Text>(root, "UIRoleTalentDetial", "ContentRoot/Desc");
    talentwidgets::bindViewPress(MaskBtn.get(), *this, [](UIRoleTalentDetialView& v) { v.onMaskBtnClick(); });
}

void UIRoleTalentDetialView::Start() {
    UIBaseView::Start();
    onRefresh();
}

void UIRoleTalentDetialView::Update() { UIBaseView::Update(); }

void UIRoleTalentDetialView::onInit(const std::string& v) { viewName = v; }

void UIRoleTalentDetialView::onDestroy() { UIBaseView::onDestroy(); }

void UIRoleTalentDetialView::onMaskBtnClick() { UIManager::Instance().CloseUI("UIRoleTalentDetial"); }

void UIRoleTalentDetialView::onRefresh() {
    const MstRoleTalent* row = MasterManager::Instance().getRoleTalent(DataManager::Instance().viewCallBackParam.intParam1);
    if (!row) return;
    drawFrame(Quality.get(), row->quality);
    drawName(Name.get(), *row);
    if (Desc) Desc->setText(row->desc);
}
