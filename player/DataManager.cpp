/*
 * Loads, saves and replaces the running game's player. On the way in, the stored text is
 * deciphered, parsed, turned into a DBPlayer and then loaded into a scratch player that replaces
 * the live one only when everything succeeded. On the way out, a snapshot goes to the store's
 * writer thread, which builds and enciphers the text, and the outcomes are collected later on the
 * calling side. A stored save that cannot be used is copied under another key first; if it cannot
 * be read from the store or copied, saveHeldBack_ stops every later save request until the next
 * Init.
 */
#include "player/DataManager.h"

#include <ctime>
#include <memory>

#include "core/CommonUtil.h"
#include "core/TimeUtils.h"
#include "platform/clock/Clock.h"
#include "platform/crypto/Aes.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"
#include "player/Crypto.h"
#include "player/SaveManager.h"

namespace {

std::string saveKey() { return ::platform::Settings::instance().getString("SavePath"); }
std::string cipherKey() { return ::platform::Settings::instance().getString("GameUrlKey1"); }

// A save text turned into its stored form, or why it could not be.
struct ReadSave {
    // Exactly one of three results holds: data is set, isNull is true with no error text, or error
    // gives the reason.
    std::optional<DBPlayer> data;
    bool isNull = false;
    std::string error;
};

// Deciphers, parses and converts in turn and stops at the first step that fails. These expected
// failures come back in the result and not as exceptions.
ReadSave readSaveText(std::string_view text) {
    ReadSave out;
    std::optional<std::string> plain = Crypto::aesDecode(text, cipherKey());
    if (!plain) {
        out.error = "not Base64 of whole cipher blocks";
        return out;
    }
    ::platform::JsonValue root;
    try {
        root = ::platform::parseJsonLenient(*plain);
    } catch (const ::platform::JsonError&) {
        out.error = "not JSON once deciphered";
        return out;
    }
    // When fromJson throws, isNull stays false, so callers can tell a JSON null from a save of the
    // wrong shape.
    try {
        out.data = DBPlayer::fromJson(root);
        out.isNull = !out.data;
    } catch (const SaveFormatError& e) {
        out.error = e.what();
    }
    return out;
}

// The enciphered save text of a player, last_save_time given: touches no shared state.
std::string saveText(const PlyPlayer& player, int32_t saveTime, const std::string& key) {
    return Crypto::aesEncode(player.saveToData(saveTime).toJson(), key);
}

// Formatted in UTC with fixed-width parts from year down to second, so keys that differ only in
// the stamp sort by time.
std::string utcStamp() {
    const std::time_t seconds = static_cast<std::time_t>(::platform::currentClock().utcSeconds());
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &parts);
    return buffer;
}

}  // namespace

// Binds both clock members to the shared GameClockState values, so a write through either side is
// seen by the other.
DataManager::DataManager()
    : serverTime(GameClockState::serverTime), systemDeltaTime(GameClockState::systemDeltaTime) {}

void DataManager::Init() {
    ::platform::logInfo("DataManager init");
    platform = 1;
    gameInfo = GameInfo();
    adInfo = AdInfo();
    viewCallBackParam = ParamInfo();
    backupKey_.clear();
    saveHeldBack_ = false;
    heldBackLogged_ = false;
    // Must come before load, which returns early when there is no usable save and then leaves this
    // new player in place.
    player = PlyPlayer::Create();
    load();
}

// An absent save is the ordinary first run and leaves saving enabled. A store error holds saves
// back, and a text that cannot be used is kept aside.
void DataManager::load() {
    const std::string key = saveKey();
    ::platform::LoadResult stored = SaveManager::Instance().LoadData(key);
    if (stored.isAbsent()) {
        ::platform::logError("load json error json is null");
        return;
    }
    if (stored.isError()) {
        // A save may be there but could not be read: never write over it in this run.
        ::platform::logError("load save error: the save store could not be read: " + stored.error);
        saveHeldBack_ = true;
        return;
    }

    ReadSave read = readSaveText(stored.value);
    if (read.isNull) {
        ::platform::logError("load data error player is null");
        keepUnreadable(stored.value, "its JSON is null");
        return;
    }
    if (!read.data) {
        keepUnreadable(stored.value, read.error);
        return;
    }
    // Fill a copy so that a text-coded entry failing half-way leaves the player untouched.
    PlyPlayer scratch = player;
    try {
        scratch.loadFromData(*read.data);
    } catch (const SaveFormatError& e) {
        keepUnreadable(stored.value, e.what());
        return;
    }
    // Reached only after the whole record was accepted; afterLoad then recalculates on the new
    // contents.
    player = std::move(scratch);
    afterLoad();
}

std::string DataManager::keepAside(const std::string& kind, const std::string& text, std::string* error) {
    const std::string base = saveKey() + "." + kind + "." + utcStamp();
    std::string key = base;
    // The load serves as a test for a taken key, and a key whose read fails counts as taken too.
    // The names tried are the base, then base.2, base.3 and so on.
    for (int n = 2; !SaveManager::Instance().LoadData(key).isAbsent(); ++n) {
        key = base + "." + std::to_string(n);
        if (n > 100) break;
    }
    ::platform::WriteResult kept = SaveManager::Instance().SaveData(key, text);
    if (!kept) {
        *error = kept.error;
        return {};
    }
    return key;
}

void DataManager::keepUnreadable(const std::string& text, const std::string& reason) {
    std::string error;
    const std::string key = keepAside("unreadable", text, &error);
    if (key.empty()) {
        ::platform::logError("load data error the save is unreadable (" + reason +
                             ") and could not be kept aside (" + error + "); the game will not save this run");
        // Without a copy, the next save would destroy the only text there is, so requestSave
        // refuses from here on.
        saveHeldBack_ = true;
        return;
    }
    backupKey_ = key;
    ::platform::logError("load data error the save is unreadable (" + reason + "); it is kept under \"" + key +
                         "\" and a new player starts");
}

// The common last step after load, createNewSave or loadFromCloud has replaced the player.
void DataManager::afterLoad() { player.recalculate(false); }

void DataManager::createNewSave() {
    // Kept in the store before the player goes, so the press can be undone by hand.
    std::string error;
    std::string key;
    // Building the text can throw, for instance on a string that is not UTF-8. That leaves key
    // empty and so counts as a refusal.
    try {
        key = keepAside("replaced", getSaveContent(), &error);
    } catch (const std::exception& e) {
        error = e.what();
    }
    if (key.empty()) {
        ::platform::logError("createNewSave refused: the current save could not be kept aside (" + error + ")");
        return;
    }
    ::platform::logInfo("createNewSave: the current save is kept under \"" + key + "\"");
    player = PlyPlayer::Create();
    afterLoad();
}

std::string DataManager::getSaveContent() const {
    return saveText(player, CommonUtil::GetCurrentTime(), cipherKey());
}

// The held-back error is logged once per Init, although this may be called again and again.
bool DataManager::requestSave() {
    if (saveHeldBack_) {
        if (!heldBackLogged_)
            ::platform::logError("save error: saves are held back because the stored save could not be read");
        heldBackLogged_ = true;
        return false;
    }
    // The copy is all the frame pays; the text is built and committed on the writer thread.
    std::shared_ptr<const PlyPlayer> snapshot = snapshots_->copyOf(player);
    // Time and key are taken now and captured by value, so the writer thread works on the snapshot
    // without touching this object.
    SaveManager::Instance().SaveDataLater(
        saveKey(), [snapshot, saveTime = CommonUtil::GetCurrentTime(), key = cipherKey()] {
            struct Release {
                // As a destructor it also runs when saveText throws.
                ~Release() { ::platform::releaseCipherThreadState(); }  // the writer thread outlives the library
            } release;
            return saveText(*snapshot, saveTime, key);
        });
    return true;
}

// A failure is reported even if a later save succeeded: for a failed outcome followed by a good
// one this returns true and sets *newestOk to true.
bool DataManager::drainSaveOutcomes(bool* newestOk) {
    bool failed = false;
    for (const ::platform::WriteOutcome& outcome : SaveManager::Instance().TakeOutcomes()) {
        if (outcome.result) {
            failureLog_.succeeded();
        } else {
            failureLog_.failed(outcome.result.error);
            failed = true;
        }
        if (newestOk) *newestOk = outcome.result.ok;
    }
    return failed;
}

bool DataManager::takeSaveFailure() { return drainSaveOutcomes(nullptr); }

void DataManager::waitForSaves() { SaveManager::Instance().WaitForWrites(); }

// The order matters: only after the wait are the outcomes complete. Older outcomes still pending
// are drained too, but the newest one decides the result.
bool DataManager::save() {
    if (!requestSave()) return false;
    waitForSaves();
    bool stored = false;
    drainSaveOutcomes(&stored);
    return stored;
}

// Expects the same enciphered text that getSaveContent returns, not bare JSON. On any failure it
// handles, the current player stays as it was.
bool DataManager::loadFromCloud(std::string_view json) {
    ReadSave read = readSaveText(json);
    if (read.data) {
        PlyPlayer scratch = PlyPlayer::Create();
        try {
            scratch.loadFromData(*read.data);
            player = std::move(scratch);
            afterLoad();
            return true;
        } catch (const SaveFormatError&) {
        }
    }
    ::platform::logError("load data error player is null");
    return false;
}

// The elapsed seconds restart at zero because they count from this new base.
void DataManager::setServerTime(int64_t time) {
    serverTime = time;
    systemDeltaTime = 0.0;
}

void DataManager::addSystemDeltaTime(double seconds) { systemDeltaTime += seconds; }

// Draws anew on each call, so two calls may disagree. With tapad_percent at 3000, a draw of 3000
// gives false and 3001 gives true; a higher setting makes true rarer.
bool DataManager::isPlayToponAd() const { return gameInfo.tapad_percent < CommonUtil::Random(1, 10000); }
