#pragma once
// Lookups and small drawing helpers shared by the reward windows and their rows.

#include <string>

#include "core/CommonUtil.h"
#include "core/UIScaleButton.h"
#include "core/UIUtil.h"
#include "masterdata/ConfigRecords.h"
#include "masterdata/MasterManager.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Text.h"
#include "windows/ViewWidgets.h"

namespace rewardwidgets {

using viewwidgets::find;
using viewwidgets::widgetColor;

// "<item name> x<count>" in plain digits; nullptr item when the entry's item is unknown.
inline const MstItem* rewardItem(const DropConfigElement& entry, std::string& text) {
    const MstItem* item = MasterManager::Instance().getItem(entry.model_id);
    if (item) text = item->name + " x" + entry.count.toString();
    return item;
}

inline void setClaimButton(UIScaleButton* button, bool interactable, const std::string& caption,
                           const char* colour) {
    if (!button) return;
    button->setInteractable(interactable);
    button->setString(caption);
    button->setStringColor(CommonUtil::GetColor(colour));
}

// For a row: the row lives as long as its button (the view drops both together).
template <class Owner>
void bindPress(UIScaleButton* button, Owner* owner, void (Owner::*handler)()) {
    if (!button) return;
    button->onClick.addListener([owner, handler] { (owner->*handler)(); });
}

// For a window: its buttons may outlive the view component for a moment.
template <class View>
void bindViewPress(UIScaleButton* button, View& view, void (View::*handler)()) {
    if (!button) return;
    engine::Handle<View> self(&view);
    button->onClick.addListener([self, handler] {
        if (View* v = self.get()) (v->*handler)();
    });
}

}  // namespace rewardwidgets
