#pragma once
// Everything the running game knows about this player and this run: the player record, the game clock's
// base, the server token, the server's switches, the advert account and the hand-over bag between windows.
//
// `player` is a member, not a pointer: createNewSave and loadFromCloud replace its contents in place, so a
// reference to DataManager::Instance().player stays valid for the whole run. References into its
// collections do not survive a replacement; read them again afterwards.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "masterdata/ConfigRecords.h"
#include "player/AdInfo.h"
#include "player/GameInfo.h"
#include "player/PlayerSnapshots.h"
#include "player/PlyPlayer.h"
#include "player/SaveFailureLog.h"

class DataManager : public Singleton<DataManager> {
public:
    std::string token;
    int32_t platform = 1;
    // The game clock's two numbers, shared with the clock helpers.
    int64_t& serverTime;
    double& systemDeltaTime;
    GameInfo gameInfo;
    AdInfo adInfo;
    PlyPlayer player;
    ParamInfo viewCallBackParam;

    DataManager();

    // Creates the new player and replaces it from the save when one can be read.
    void Init() override;

    void load();
    void afterLoad();
    // The GM reset: a fresh first-run player, once the current one's save text is kept under a key of its
    // own; when it cannot be kept the reset is refused (logged) and the player stays.
    void createNewSave();

    // Saves leave the frame: requestSave copies the player and hands the copy to the store's writer
    // thread, which builds the text and commits it; a copy still waiting there is replaced by a newer
    // one. False when nothing was handed over (saves are held back): the caller keeps its request.
    bool requestSave();
    // Takes the outcomes of the saves handed over into the failure log; true when one of them failed,
    // so the caller raises its save request again.
    bool takeSaveFailure();
    // Waits until every save handed over is committed or has failed.
    void waitForSaves();
    // Writes the save and waits for it; false when nothing was stored.
    bool save();
    std::string getSaveContent() const;
    bool loadFromCloud(std::string_view json);

    void setServerTime(int64_t time);
    void addSystemDeltaTime(double seconds);

    GameInfo& getGameInfo() { return gameInfo; }
    AdInfo& getAdInfo() { return adInfo; }
    bool isGm() const { return gameInfo.is_gm == 1; }
    bool isOpenAd() const { return gameInfo.open_ad == 1; }
    bool isOpenAdIos() const { return gameInfo.open_ad_ios == 1; }
    bool isQQOpen() const { return gameInfo.qq_state == 1; }
    bool isQQOpenIos() const { return gameInfo.qq_state_ios == 1; }
    bool isActiveCodeIos() const { return gameInfo.ios_active_code == 1; }
    bool isTapScoreOpen() const { return gameInfo.tap_score_state == 1; }
    const std::string& getQQUrl() const { return gameInfo.qq_url; }
    bool isPlayToponAd() const;

    // The store key under which an unreadable save was kept at start-up, empty when none.
    const std::string& unreadableSaveBackupKey() const { return backupKey_; }
    // True while saves are held back because a stored save could neither be read nor kept aside.
    bool isSaveHeldBack() const { return saveHeldBack_; }

private:
    // Keeps the unreadable text under a key of its own before anything can overwrite it.
    void keepUnreadable(const std::string& text, const std::string& reason);
    // Stores a text under "<save key>.<kind>.<UTC time>" (a free one); the key used, or empty on failure.
    std::string keepAside(const std::string& kind, const std::string& text, std::string* error);
    // Feeds the outcomes of finished saves to the failure log; true when one failed. *newestOk, when
    // given, gets the newest outcome (left alone when there is none).
    bool drainSaveOutcomes(bool* newestOk);

    std::string backupKey_;
    bool saveHeldBack_ = false;
    bool heldBackLogged_ = false;
    SaveFailureLog failureLog_;
    std::shared_ptr<PlayerSnapshots> snapshots_ = PlayerSnapshots::make();
};
