#include "windows/talent/UITalentView.h"

#include "core/CommonUtil.h"
#include "core/UIManager.h"
#include "core/UIUtil.h"
#include "masterdata/MasterManager.h"
#include "player/DataManager.h"
#include "player/progression/TalentRules.h"
#include "windows/talent/TalentWidgets.h"

namespace {

constexpr int kGroups = 4;
constexpr int kFloors = 10;
constexpr float kDimAlpha = 137.0f / 255.0f;
const char* const kTabOn = "Images/xiangsu/teshu/ui/btn_tab_1";
const char* const kTabOff = "Images/xiangsu/teshu/ui/btn_tab_2";

std::string replaceFirst(std::string text, const std::string& slot, const std::string& value) {
    auto at = text.find(slot);
    if (at != std::string::npos) text.replace(at, slot.size(), value);
    return text;
}

engine::Color toWidget(const ::Color& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace

void UITalentView::Awake() {
    UIBaseView::Awake();
    engine::Transform* root = &transform();
    using talentwidgets::find;
    MaskBtn = find<UIScaleButton>(root, "UITalent", "ContentRoot/MaskBtn");
    ResetTalentBtn = find<UIScaleButton>(root, "UITalent", "ContentRoot/ResetTalentBtn");
    RemainTalentPoint = find<engine::Text>(root, "UITalent", "ContentRoot/RemainTalentPoint");
    ChooseGroupBtn1 = find<UIScaleButton>(root, "UITalent", "ContentRoot/ChooseGroupBtn1");
    ChooseGroupBtn2 = find<UIScaleButton>(root, "UITalent", "ContentRoot/ChooseGroupBtn2");
    ChooseGroupBtn3 = find<UIScaleButton>(root, "UITalent", "ContentRoot/ChooseGroupBtn3");
    ChooseGroupBtn4 = find<UIScaleButton>(root, "UITalent", "ContentRoot/ChooseGroupBtn4");
    StudyTalentBtn = find<UIScaleButton>(root, "UITalent", "ContentRoot/StudyTalentBtn");
    DetialTalentName = find<engine::Text>(root, "UITalent", "ContentRoot/DetialTalentName");
    DetialTalentDesc = find<engine::Text>(root, "UITalent", "ContentRoot/DetialTalentDesc");
    DetialTalentNeedPoint = find<engine::Text>(root, "UITalent", "ContentRoot/DetialTalentNeedPoint");

    using talentwidgets::bindViewPress;
    bindViewPress(MaskBtn.get(), *this, [](UITalentView& v) { v.onMaskBtnClick(); });
    bindViewPress(ResetTalentBtn.get(), *this, [](UITalentView& v) { v.onResetTalentBtnClick(); });
    bindViewPress(ChooseGroupBtn1.get(), *this, [](UITalentView& v) { v.onChooseGroupBtn1Click(); });
    bindViewPress(ChooseGroupBtn2.get(), *this, [](UITalentView& v) { v.onChooseGroupBtn2Click(); });
    bindViewPress(ChooseGroupBtn3.get(), *this, [](UITalentView& v) { v.onChooseGroupBtn3Click(); });
    bindViewPress(ChooseGroupBtn4.get(), *this, [](UITalentView& v) { v.onChooseGroupBtn4Click(); });
    bindViewPress(StudyTalentBtn.get(), *this, [](UITalentView& v) { v.onStudyTalentBtnClick(); });

    auto rows = floors();
    for (int f = 1; f <= kFloors; ++f) {
        const std::string cell = "ContentRoot/BookFloorCell" + std::to_string(f) + "/";
        *rows[f - 1].count = find<engine::Text>(root, "UITalent", cell + "BookFloorUseCount");
        for (int p = 1; p <= 3; ++p) {
            auto& button = *rows[f - 1].pos[p - 1];
            button = find<UIScaleButton>(root, "UITalent", cell + "PosBtn" + std::to_string(p));
            bindViewPress(button.get(), *this, [f, p](UITalentView& v) { v.onPosBtnClick(f, p); });
        }
    }
}

void UITalentView::Start() {
    UIBaseView::Start();
    choose_group_id = 1;
    choose_talent_id = 0;
    onTalentPanelRefresh();
}

void UITalentView::Update() { UIBaseView::Update(); }

void UITalentView::onInit(const std::string& v) { viewName = v; }

void UITalentView::onDestroy() { UIBaseView::onDestroy(); }

void UITalentView::onMaskBtnClick() { UIManager::Instance().CloseUI("UITalent"); }

void UITalentView::onResetTalentBtnClick() {
    if (!resetTalent(DataManager::Instance().player)) return;
    choose_talent_id = 0;
    onTalentPanelRefresh();
}

void UITalentView::onChooseGroupBtnClick(int group) {
    choose_group_id = group;
    choose_talent_id = 0;
    onTalentPanelRefresh();
}

void UITalentView::onStudyTalentBtnClick() {
    if (studyTalent(DataManager::Instance().player, choose_talent_id)) onTalentPanelRefresh();
}

void UITalentView::onPosBtnClick(int floor, int pos) {
    const MstTalent* node = MasterManager::Instance().getTalentByGroup(choose_group_id, floor, pos);
    if (!node) return;
    choose_talent_id = node->id;
    onTalentPanelRefresh();
}

void UITalentView::changeTalentState(UIScaleButton* button, bool isStudy, int needPoint, int studyPoint) {
    if (!button) return;
    engine::Image* image = button->btnImage.get();
    engine::Text* label = button->btnLabel.get();
    if (isStudy) {
        if (image) {
            engine::Color c = image->color();
            c.a = 1.0f;
            image->setColor(c);
        }
        if (label) {
            engine::Color c = label->color();
            c.a = 1.0f;
            label->setColor(c);
            label->setColor(toWidget(CommonUtil::GetColor("#DEFF00")));
        }
        return;
    }
    // The white goes on first so that the dimming below keeps it.
    if (label) label->setColor(toWidget(CommonUtil::GetColor("#FFFFFF")));
    const float a = studyPoint < needPoint ? kDimAlpha : 1.0f;
    if (image) {
        engine::Color c = image->color();
        c.a = a;
        image->setColor(c);
    }
    if (label) {
        engine::Color c = label->color();
        c.a = a;
        label->setColor(c);
    }
}

void UITalentView::onTalentPanelRefresh() {
    PlyPlayer& player = DataManager::Instance().player;
    const MasterManager& master = MasterManager::Instance();

    if (choose_group_id >= 1 && choose_group_id <= kGroups) {
        UIScaleButton* tabs[kGroups] = {ChooseGroupBtn1.get(), ChooseGroupBtn2.get(), ChooseGroupBtn3.get(),
                                        ChooseGroupBtn4.get()};
        for (int g = 1; g <= kGroups; ++g)
            if (tabs[g - 1]) tabs[g - 1]->setImage(UIUtil::LoadSprite(g == choose_group_id ? kTabOn : kTabOff));
    }

    if (RemainTalentPoint)
        RemainTalentPoint->setText("空闲天赋点：" + std::to_string(getRemainTalentPoint(player)) + "/" +
                                   std::to_string(getMaxTalentPoint(player)));

    const MstTalent* chosen = master.getTalent(choose_talent_id);
    if (chosen) {
        const PlyTalent* held = player.talent_array.find(chosen->id);
        const int level = held ? held->level : 0;
        if (DetialTalentName)
            DetialTalentName->setText(chosen->name + "(" + std::to_string(level) + "/" +
                                      std::to_string(chosen->level_limit) + ")");
        if (DetialTalentDesc) DetialTalentDesc->setText(chosen->desc);
        if (DetialTalentNeedPoint) {
            if (chosen->need_point != 0) {
                DetialTalentNeedPoint->setText(
                    "解锁条件：该区域研习" + std::to_string(chosen->need_point) + "点以上");
                const bool short_ = getTalentStudyPointByGroup(player, choose_group_id) < chosen->need_point;
                DetialTalentNeedPoint->setColor(toWidget(CommonUtil::GetColor(short_ ? "#FF3131" : "#31FF34")));
            } else {
                DetialTalentNeedPoint->setText("");
            }
        }
        if (StudyTalentBtn) StudyTalentBtn->gameObject().setActive(true);
    } else {
        if (DetialTalentName) DetialTalentName->setText("");
        if (DetialTalentDesc) DetialTalentDesc->setText("");
        if (DetialTalentNeedPoint) DetialTalentNeedPoint->setText("");
        if (StudyTalentBtn) StudyTalentBtn->gameObject().setActive(false);
    }

    const std::map<int32_t, int32_t> sums = getTalentStudyPointByGroupAndFloor(player, choose_group_id);
    auto sumOf = [&sums](int floor) {
        auto it = sums.find(floor);
        return it != sums.end() ? it->second : 0;
    };
    auto rows = floors();
    int running = sumOf(1);
    for (int f = 1; f <= kFloors; ++f) {
        if (auto& count = *rows[f - 1].count)
            count->setText(replaceFirst("第" + std::to_string(f) + "排({0})", "{0}", std::to_string(sumOf(f))));
        for (int p = 1; p <= 3; ++p) {
            const MstTalent* node = master.getTalentByGroup(choose_group_id, f, p);
            UIScaleButton* button = rows[f - 1].pos[p - 1]->get();
            if (!node || !button) continue;  // a missing node keeps its last look
            changeTalentState(button, player.talent_array.find(node->id) != nullptr, node->need_point, running);
            button->setString(node->name);
        }
        if (f < kFloors) running += sumOf(f + 1);
    }
}
