#pragma once
// What the reward rows (sign-in, online reward, task, advert milestone) draw alike.

#include <string>

#include "core/CommonUtil.h"
#include "core/UIScaleButton.h"
#include "masterdata/ConfigRecords.h"
#include "masterdata/MasterManager.h"
#include "windows/ViewKit.h"

// "<item name> x<count>" in plain digits into text; nullptr (text untouched) when the item is unknown.
inline const MstItem* rewardItemText(const DropConfigElement& entry, std::string& text) {
    const MstItem* item = MasterManager::Instance().getItem(entry.model_id);
    if (item) text = item->name + " x" + entry.count.toString();
    return item;
}

// A claim button: "已领取" once claimed, "可领取" (pressable) when the goal is met, "未完成" before.
inline void drawClaimButton(const engine::Handle<UIScaleButton>& button, bool claimed, bool ready) {
    if (claimed)
        viewkit::setButton(button, false, "已领取", CommonUtil::GetColor("#000000"));
    else if (ready)
        viewkit::setButton(button, true, "可领取", CommonUtil::GetColor("#3EFF00"));
    else
        viewkit::setButton(button, false, "未完成", CommonUtil::GetColor("#FFFFFF"));
}
