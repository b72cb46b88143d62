#pragma once
// The toast queue: texts wait here and go to the toast window "UINotice" one every 0.5 s at most, while
// fewer than three toasts rise. Item names for gain toasts come from master data (GameServices::itemName).
// A gain of an item whose gain toast is still waiting adds to that toast, so a burst of thousands of gains
// (opening a bag's worth of packs) shows as one toast per item rather than hours of them.

#include <deque>
#include <string>

#include "core/MonoSingleton.h"
#include "platform/bigint/BigInteger.h"

class UINoticeView;

class NoticeManager : public MonoSingleton<NoticeManager> {
public:
    // A waiting toast; a gain toast also keeps its item and summed amount.
    struct Notice {
        std::string text;
        int itemId = 0;  // 0: not a gain toast
        BigInteger count;
    };

    engine::Handle<UINoticeView> noticeView;
    std::deque<Notice> noticeArray;
    float interval = 0.5f;
    float timer = 0.0f;
    bool isInit = false;

    void Init() override;
    void addMessage(const std::string& str);
    void addGainItemMessage(int itemId, const BigInteger& count);
    void addSpecialMessage(const std::string& str);
    void clearAll();

protected:
    void Update() override;
};
