#pragma once
// Stand-ins that record what the lower layers ask of the game through their interfaces (GameServices,
// PlayerOutlets, BattleLink, AdvertGrant). Each installs itself while it lives. Answers are plain fields a
// test sets; a test that needs a computed answer overrides the one method.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/GameServices.h"
#include "core/UIConfig.h"
#include "online/AdvertGrant.h"
#include "player/BattleLink.h"
#include "player/PlayerOutlets.h"

// Installs `self` for the lifetime of the holder; when it goes and is still installed, what was installed
// before comes back.
template <class Interface>
class Installed {
public:
    explicit Installed(Interface* self) : self_(self), before_(Interface::installed()) { Interface::install(self); }
    ~Installed() {
        if (Interface::installed() == self_) Interface::install(before_);
    }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    Interface* self_;
    Interface* before_;
};

class RecordingServices : public GameServices {
public:
    // Every call by name (with its text argument, if any), in order: "initMasterData", "login <account>
    // <password>", "uiConfig <name>", ...
    std::vector<std::string> calls;
    // The required start-up steps that are there, by method name; the others stop start-up.
    std::set<std::string> present;
    TextCallback versionOk, versionFail, serverTimeOk, serverTimeFail;
    std::string storeId, storeUrl, token;
    int platform = 1;
    int saves = 0, waits = 0, secondTicks = 0;
    bool handOver = true;    // what requestSave answers
    bool saveFailed = false;  // what the next takeSaveFailure tells, once
    std::map<std::string, UIConfig> uiRows;
    std::map<int32_t, std::string> itemNames;
    std::map<int32_t, std::string> levelNames;

    std::function<void()> fatalDataCheck;  // what checkFatalData runs, if anything

    bool initMasterData() override { return step("initMasterData"); }
    void checkFatalData() override {
        if (fatalDataCheck) fatalDataCheck();
    }
    bool initDataManager() override { return step("initDataManager"); }
    bool checkGameVersion(TextCallback onSuccess, TextCallback onFail) override {
        if (!step("checkGameVersion")) return false;
        versionOk = std::move(onSuccess);
        versionFail = std::move(onFail);
        return true;
    }
    void setStoreIds(const std::string& id, const std::string& url) override {
        calls.push_back("setStoreIds " + id + " " + url);
        storeId = id;
        storeUrl = url;
    }
    void setToken(const std::string& t) override {
        calls.push_back("setToken " + t);
        token = t;
    }
    void login(const std::string& account, const std::string& password) override {
        calls.push_back("login " + account + " " + password);
    }
    int platformNumber() override { return platform; }
    void initChannel() override { calls.push_back("initChannel"); }
    void initPlayerModule() override { calls.push_back("initPlayerModule"); }
    void updatePlayerModule(float) override {}
    void updateSecondPlayerModule() override { ++secondTicks; }
    void getServerTime(TextCallback onSuccess, TextCallback onFail) override {
        calls.push_back("getServerTime");
        serverTimeOk = std::move(onSuccess);
        serverTimeFail = std::move(onFail);
    }
    bool requestSave() override {
        ++saves;
        return handOver;
    }
    bool takeSaveFailure() override { return std::exchange(saveFailed, false); }
    void waitForSaves() override { ++waits; }
    const UIConfig* uiConfig(const std::string& name) override {
        calls.push_back("uiConfig " + name);
        auto it = uiRows.find(name);
        return it == uiRows.end() ? nullptr : &it->second;
    }
    std::optional<std::string> itemName(int32_t id) override {
        auto it = itemNames.find(id);
        return it == itemNames.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::string levelName(int32_t id) override {
        auto it = levelNames.find(id);
        return it == levelNames.end() ? std::string() : it->second;
    }

private:
    bool step(const std::string& name) {
        if (!present.count(name)) return false;
        calls.push_back(name);
        return true;
    }
    Installed<GameServices> installed_{this};
};

class RecordingOutlets : public PlayerOutlets {
public:
    std::vector<std::string> tips, specials, windows, events;
    std::vector<std::pair<int32_t, BigInteger>> gains;
    // Task and honour progress as (finish type, amount); the rules pass no other parameter than 0.
    std::vector<std::pair<int32_t, BigInteger>> tasks, honors;
    std::vector<int32_t> adverts, tapAdverts, superEquips;
    int rankReports = 0;
    // Which of them also go on to the game's own toast queue and window manager, as they would without
    // these outlets. Events always reach the running engine's event bus first.
    bool tipsToGame = false, gainsToGame = false, specialsToGame = true, windowsToGame = true;

    void tip(const std::string& text) override {
        tips.push_back(text);
        if (tipsToGame) PlayerOutlets::tip(text);
    }
    void gained(int32_t itemId, const BigInteger& count) override {
        gains.emplace_back(itemId, count);
        if (gainsToGame) PlayerOutlets::gained(itemId, count);
    }
    void battlePointTip(const std::string& text) override {
        specials.push_back(text);
        if (specialsToGame) PlayerOutlets::battlePointTip(text);
    }
    void openWindow(const std::string& name) override {
        windows.push_back(name);
        if (windowsToGame) PlayerOutlets::openWindow(name);
    }
    void broadcast(const std::string& event) override {
        PlayerOutlets::broadcast(event);
        events.push_back(event);
    }
    void taskProgress(int32_t type, const BigInteger& amount, int32_t) override { tasks.emplace_back(type, amount); }
    void honorProgress(int32_t type, const BigInteger& amount, int32_t) override { honors.emplace_back(type, amount); }
    void reportRank() override { ++rankReports; }
    void playAd(int32_t adType) override { adverts.push_back(adType); }
    void playTapAd(int32_t adType) override { tapAdverts.push_back(adType); }
    void unlockSuperEquip(PlyPlayer&, int32_t superEquipId) override { superEquips.push_back(superEquipId); }

private:
    Installed<PlayerOutlets> installed_{this};
};

// Drops toasts, gains and windows and keeps no record of events, which still reach the event bus: for
// benchmarks, where a record would grow without end.
class QuietOutlets : public RecordingOutlets {
public:
    void tip(const std::string&) override {}
    void gained(int32_t, const BigInteger&) override {}
    void battlePointTip(const std::string&) override {}
    void openWindow(const std::string&) override {}
    void broadcast(const std::string& event) override { PlayerOutlets::broadcast(event); }
};

class RecordingBattleLink : public BattleLink {
public:
    float seconds = 0.0f;
    bool running = false;
    struct MapChange {
        int32_t mapType, id, level;
    };
    std::vector<MapChange> mapChanges;
    int mapChoices = 0;
    int syncs = 0;

    float battleTime() override { return seconds; }
    bool isRunning() override { return running; }
    void changeMap(int32_t mapType, int32_t id, int32_t level) override { mapChanges.push_back({mapType, id, level}); }
    void mapChosen() override { ++mapChoices; }
    void syncSkill() override { ++syncs; }

private:
    Installed<BattleLink> installed_{this};
};

class RecordingAdvertGrant : public AdvertGrant {
public:
    struct Grant {
        bool isFree;
        std::string extra;
        int32_t adType;
    };
    std::vector<Grant> grants;

    void watched(bool isFree, const std::string& extra, int32_t adType) override { grants.push_back({isFree, extra, adType}); }

private:
    Installed<AdvertGrant> installed_{this};
};
