/*
 * Holds toast texts in noticeArray and feeds them to noticeView from Update. Nothing is queued or
 * shown until Init has run and noticeView is set; special messages skip the queue and go straight
 * to the view.
 */
#include "core/NoticeManager.h"

#include <algorithm>
#include <iterator>

#include "core/GameServices.h"
#include "core/GameString.h"
#include "core/UIManager.h"
#include "core/UINoticeView.h"

void NoticeManager::Init() {
    engine::Debug::Log("NoticeManager init");
    noticeArray.clear();
    UIManager::Instance().OpenUI("UINotice");
    isInit = true;
}

void NoticeManager::addMessage(const std::string& str) {
    if (!isInit || !noticeView) return;
    noticeArray.push_back({str, 0, BigInteger(0)});
}

void NoticeManager::addGainItemMessage(int itemId, const BigInteger& count) {
    if (itemId == 6001 || itemId == 6003) return;  // coins and experience show elsewhere
    const std::optional<std::string> name = GameServices::get().itemName(itemId);
    if (!name || !isInit || !noticeView) return;
    // Only toasts still queued are merged; once one has been sent, the next gain of that item
    // starts a new entry at the back.
    auto waiting = std::find_if(noticeArray.begin(), noticeArray.end(),
                                [itemId](const Notice& n) { return n.itemId == itemId; });
    if (waiting == noticeArray.end()) {
        noticeArray.push_back({"", itemId, BigInteger(0)});
        waiting = std::prev(noticeArray.end());
    }
    waiting->count += count;
    // The text is rebuilt from the sum: a waiting "x5" that gains 3 becomes "x8" and keeps its
    // place.
    waiting->text = GameString::STRING_COMMON_1 + *name + "x" + waiting->count.toString();
}

void NoticeManager::addSpecialMessage(const std::string& str) {
    if (noticeView) noticeView->AddSpecialNotice(str);
}

void NoticeManager::clearAll() {
    if (noticeView) noticeView->clearAll();
}

void NoticeManager::Update() {
    if (!isInit) return;
    timer += static_cast<float>(engine().time().deltaTime);
    if (!noticeView) return;
    // The timer runs on while three toasts are up, so the next one leaves as soon as a place is
    // free.
    if (timer < interval || noticeView->getNoticeCount() > 2) return;
    timer = 0.0f;
    if (noticeArray.empty()) return;
    std::string next = std::move(noticeArray.front().text);
    noticeArray.pop_front();
    noticeView->AddNotice(next);
}
