/*
 * Gives the default route for each way out that reaches the core game, and a fallback object for
 * the time before an implementation is installed. Toasts, windows and events look up their target
 * on each call and drop the request when it does not exist, so rules may call them at any stage.
 * The pure virtual reports do nothing in the fallback.
 */
#include "player/PlayerOutlets.h"

#include "core/GameEvent.h"
#include "core/NoticeManager.h"
#include "core/UIManager.h"
#include "platform/engine/Engine.h"

namespace {

// Before the game installs its outlets: the game's own toast queue, windows and events only.
class CoreOutlets final : public PlayerOutlets {
public:
    void taskProgress(int32_t, const BigInteger&, int32_t) override {}
    void honorProgress(int32_t, const BigInteger&, int32_t) override {}
    void reportRank() override {}
    void playAd(int32_t) override {}
    void playTapAd(int32_t) override {}
    void unlockSuperEquip(PlyPlayer&, int32_t) override {}
};

}  // namespace

// The choice is made on each call, so a caller that keeps the reference from before installation
// goes on using the fallback.
PlayerOutlets& PlayerOutlets::get() {
    static CoreOutlets core;
    return installed() ? *installed() : core;
}

void PlayerOutlets::tip(const std::string& text) {
    if (NoticeManager* notices = NoticeManager::InstanceOrNull()) notices->addMessage(text);
}

void PlayerOutlets::gained(int32_t itemId, const BigInteger& count) {
    if (NoticeManager* notices = NoticeManager::InstanceOrNull()) notices->addGainItemMessage(itemId, count);
}

void PlayerOutlets::battlePointTip(const std::string& text) {
    if (NoticeManager* notices = NoticeManager::InstanceOrNull()) notices->addSpecialMessage(text);
}

void PlayerOutlets::openWindow(const std::string& name) {
    if (UIManager* windows = UIManager::InstanceOrNull()) windows->OpenUI(name);
}

void PlayerOutlets::broadcast(const std::string& event) {
    if (engine::Engine* running = engine::Engine::currentOrNull()) running->events().broadcast(event);
}

// Goes through the virtual broadcast, so an implementation that overrides broadcast receives save
// requests too.
void PlayerOutlets::requestSave() { broadcast(GameEvent::OnSavePlayerData); }

// One lookup serves both reports, so they reach the same outlets; the extra parameter is 0 for
// both.
void reportProgress(int32_t type, const BigInteger& amount) {
    PlayerOutlets& outlets = PlayerOutlets::get();
    outlets.taskProgress(type, amount, 0);
    outlets.honorProgress(type, amount, 0);
}
