/*
 * Delivers the rules' messages to whoever can show them. tips, gain, special and open each pick
 * one target and drop the message when there is none, while broadcast may reach two.
 */
#include "player/modules/PlayerNotice.h"

#include "core/NoticeManager.h"
#include "core/UIManager.h"
#include "platform/engine/Engine.h"

// An installed receiver wins; otherwise the game's own toast queue and window manager, when they exist.

void PlayerNotice::tips(const std::string& text) {
    // An empty std::function tests false, so an unset receiver falls through.
    if (showTips)
        showTips(text);
    else if (NoticeManager* notices = NoticeManager::InstanceOrNull())
        notices->addMessage(text);
}

void PlayerNotice::gain(int32_t itemId, const BigInteger& count) {
    if (addGainItemMessage)
        addGainItemMessage(itemId, count);
    else if (NoticeManager* notices = NoticeManager::InstanceOrNull())
        notices->addGainItemMessage(itemId, count);
}

void PlayerNotice::special(const std::string& text) {
    if (showSpecialTips)
        showSpecialTips(text);
    else if (NoticeManager* notices = NoticeManager::InstanceOrNull())
        notices->addSpecialMessage(text);
}

void PlayerNotice::open(const std::string& name) {
    if (openView)
        openView(name);
    else if (UIManager* windows = UIManager::InstanceOrNull())
        windows->OpenUI(name);
}

void PlayerNotice::broadcast(const std::string& event) {
    // Not an either-or: the engine's event bus gets the event first, then the observer, and either
    // may be absent.
    if (engine::Engine* running = engine::Engine::currentOrNull()) running->events().broadcast(event);
    if (broadcastObserver) broadcastObserver(event);
}
