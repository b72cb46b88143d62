#pragma once
// The toast window "UINotice": toasts rise from y 570 at 150 units a second and leave at 780; special
// toasts stand at y 670 for one second.

#include <string>
#include <utility>
#include <vector>

#include "core/UIBaseView.h"
#include "core/UIWidgetTable.h"
#include "platform/engine/Template.h"

class UINoticeView : public UIBaseView {
public:
    engine::Handle<engine::GameObject> NoticePanel;
    engine::TemplatePtr noticePrefab;
    std::vector<engine::Handle<engine::GameObject>> noticeArray;
    float moveSpeed = 150.0f;
    float maxY = 780.0f;
    engine::TemplatePtr specialPrefab;
    // Special toasts with their remaining seconds, in the order shown.
    std::vector<std::pair<engine::Handle<engine::GameObject>, float>> specialNoticeArray;

    static const UIWidgetTable<UINoticeView> widgets;

    void AddNotice(const std::string& v);
    int getNoticeCount() const;
    void clearAll();
    void AddSpecialNotice(const std::string& v);
    void onRefresh() {}
    void onUpdateSecond() override {}
    void onDestroy() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::GameObject* show(const engine::TemplatePtr& prefab, const std::string& v, float y);
};
