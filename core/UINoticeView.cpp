#include "core/UINoticeView.h"

#include <algorithm>

#include "core/NoticeManager.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Text.h"

// The toast panel is looked up at the first frame, when the window registers itself for toasts.
const UIWidgetTable<UINoticeView> UINoticeView::widgets{
    "UINotice", {UIWidget<UINoticeView>{"ContentRoot/NoticePanel", &UINoticeView::NoticePanel}.atFirstFrame()}};

void UINoticeView::Awake() {
    UIBaseView::Awake();
    noticePrefab = engine::Resources::loadTemplate("Prefabs/UI/NoticeCell");
    specialPrefab = engine::Resources::loadTemplate("Prefabs/UI/WrapGroup/SpecialTips");
    noticeArray.clear();
    specialNoticeArray.clear();
}

void UINoticeView::Start() {
    UIBaseView::Start();
    widgets.bindFirstFrame(*this);
    NoticeManager::Instance().noticeView = engine::Handle<UINoticeView>(this);
}

void UINoticeView::onDestroy() {
    if (NoticeManager* m = NoticeManager::InstanceOrNull(); m && m->noticeView.get() == this) m->noticeView.reset();
}

engine::GameObject* UINoticeView::show(const engine::TemplatePtr& prefab, const std::string& v, float y) {
    if (!prefab || !NoticePanel) return nullptr;
    engine::GameObject* toast = engine().instantiate(*prefab, NoticePanel.get());
    engine::Transform& t = toast->transform();
    t.stretch();
    t.localScale = {1.0f, 1.0f, 0.0f};
    t.localPosition = {0.0f, y, 0.0f};
    t.anchoredPosition = {0.0f, y, 0.0f};
    if (auto* text = toast->getComponentInChildren<engine::Text>(true)) text->setText(v);
    return toast;
}

void UINoticeView::AddNotice(const std::string& v) {
    if (engine::GameObject* toast = show(noticePrefab, v, 570.0f)) noticeArray.emplace_back(toast);
}

void UINoticeView::AddSpecialNotice(const std::string& v) {
    if (engine::GameObject* toast = show(specialPrefab, v, 670.0f)) specialNoticeArray.emplace_back(toast, 1.0f);
}

int UINoticeView::getNoticeCount() const {
    int n = 0;
    for (const auto& h : noticeArray)
        if (h && !h->isPendingDestroy()) ++n;
    return n;
}

void UINoticeView::clearAll() {
    for (auto it = noticeArray.rbegin(); it != noticeArray.rend(); ++it)
        if (*it) engine().destroy(it->get());
    noticeArray.clear();
}

void UINoticeView::Update() {
    UIBaseView::Update();
    const float delta = static_cast<float>(engine().time().deltaTime);
    for (std::size_t i = noticeArray.size(); i-- > 0;) {
        engine::GameObject* toast = noticeArray[i].get();
        if (!toast || toast->isPendingDestroy()) {
            noticeArray.erase(noticeArray.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        engine::Transform& t = toast->transform();
        if (t.localPosition.y >= maxY) {
            engine().destroy(toast);
            noticeArray.erase(noticeArray.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            t.localPosition.y += delta * moveSpeed;
            t.anchoredPosition.y = t.localPosition.y;
        }
    }
    for (auto& entry : specialNoticeArray) entry.second -= delta;
    std::erase_if(specialNoticeArray, [this](auto& entry) {
        if (entry.second >= 0.0f && entry.first) return false;
        if (entry.first) engine().destroy(entry.first.get());
        return true;
    });
}
