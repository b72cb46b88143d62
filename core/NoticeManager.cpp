#include "core/NoticeManager.h"

#include "core/UIManager.h"
#include "core/UINoticeView.h"

NoticeManager::ItemNameLookup& NoticeManager::itemNameLookup() {
    static ItemNameLookup lookup;
    return lookup;
}

void NoticeManager::Init() {
    engine::Debug::Log("NoticeManager init");
    noticeArray.clear();
    UIManager::Instance().OpenUI("UINotice");
    isInit = true;
}

void NoticeManager::addMessage(const std::string& str) {
    if (!isInit || !noticeView) return;
    noticeArray.push_back(str);
}

void NoticeManager::addGainItemMessage(int itemId, const BigInteger& count) {
    if (itemId == 6001 || itemId == 6003) return;  // coins and experience show elsewhere
    if (!itemNameLookup()) return;
    const std::optional<std::string> name = itemNameLookup()(itemId);
    if (!name) return;
    addMessage("获得 " + *name + "x" + count.toString());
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
    if (timer < interval || noticeView->getNoticeCount() > 2) return;
    timer = 0.0f;
    if (noticeArray.empty()) return;
    std::string next = std::move(noticeArray.front());
    noticeArray.pop_front();
    noticeView->AddNotice(next);
}
