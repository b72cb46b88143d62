#pragma once
// A scene battle on the real tables and templates: a fresh engine with the map root, a main camera, a
// stand-in lobby window with its damage panel, a fresh director and player, a random source that replays
// scripted values first and then a fixed seed while recording every draw, and the toasts and gains the
// rules send, captured. Steps are 1/64 s, exact in binary.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleComponents.h"
#include "battle/BattleModule.h"
#include "core/CoreComponents.h"
#include "core/ObjectPoolManager.h"
#include "core/TimeUtils.h"
#include "masterdata/MasterManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/widgets/Widgets.h"
#include "player/DataManager.h"
#include "tests/support/Recorders.h"

inline void PrintTo(const BigInteger& v, std::ostream* os) { *os << v.toString(); }

// Scripted values first (each checked against its range), then a seeded sequence; every draw recorded.
class TraceRandom final : public platform::RandomSource {
public:
    struct Draw {
        int min, max, value;
        bool operator==(const Draw&) const = default;
    };
    explicit TraceRandom(uint64_t seed = 7) : seeded_(seed) {}
    void push(std::initializer_list<int> values) { script_.insert(script_.end(), values); }
    int range(int min, int maxInclusive) override {
        int v;
        if (!script_.empty()) {
            v = script_.front();
            script_.pop_front();
            if (v < min || v > maxInclusive) throw std::logic_error("scripted draw outside its range");
        } else {
            v = seeded_.range(min, maxInclusive);
        }
        draws.push_back({min, maxInclusive, v});
        if (tag) tagged.emplace_back(tag(), draws.back());
        return v;
    }
    std::size_t scripted() const { return script_.size(); }
    std::vector<Draw> draws;
    // Called at each draw; its answer goes with the draw into `tagged` (a step counter, say).
    std::function<long long()> tag;
    std::vector<std::pair<long long, Draw>> tagged;

private:
    std::deque<int> script_;
    platform::SeededRandom seeded_;
};

class BattleFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 64.0f;

    void SetUp() override { buildWorld(); }
    void TearDown() override { dropWorld(); }

    void buildWorld() {
        static bool tablesLoaded = false;
        engine::Resources::setRoot(std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources");
        if (!tablesLoaded) {
            MasterManager::Instance().Init();
            tablesLoaded = true;
        }
        platform::setLogToStderr(false);
        listener_ = engine::Debug::addLogListener([this](const std::string& m, const std::string&, engine::LogType) {
            logs.push_back(m);
        });
        engine::registerWidgets();
        registerCoreComponents();
        registerBattleComponents();
        eng = std::make_unique<engine::Engine>();
        eng->createObject("Boot");
        camera = eng->createObject("Main Camera");
        camera->transform().localPosition = {0.0f, 0.0f, -10.0f};
        camera->addComponent<engine::Camera>();
        mapRoot = eng->createObject("Map");
        lobby = eng->createObject("UILobby", nullptr, true);
        lobbyView = lobby->addComponent<UIBaseView>();
        engine::GameObject* content = eng->createObject("ContentRoot", lobby, true);
        content->transform().stretch();
        damagePanel = eng->createObject("DamagePanel", content, true);
        damagePanel->transform().stretch();
        DataManager::Release();
        BattleModule::Release();
        DataManager::Instance().player = PlyPlayer::Create();
    }

    void dropWorld() {
        BattleModule::Release();
        eng.reset();
        DataManager::Release();
        engine::Debug::removeLogListener(listener_);
        engine::Resources::setRoot(VORNAKEL_RESOURCE_DIR);
    }

    BattleModule& director() { return BattleModule::Instance(); }
    PlyPlayer& player() { return DataManager::Instance().player; }
    PlayerObject& hero() { return *director().battlePlayer; }

    // Init with the stand-in lobby as the battle's view.
    void start() {
        director().Init();
        director().battleView = lobbyView;
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) director().onUpdate(kStep);
    }
    static void setProperty(PlyPlayer& p, int32_t id, const BigInteger& value) {
        p.property_array.set(id, PlyProperty::Create(id, value));
    }
    // Hero stats without chance: the attack given, no critical hit, final damage, life steal, coin rate
    // or dodge.
    void plainHero(const BigInteger& attack) {
        for (int32_t id : {5, 6, 8, 9, 10, 11}) setProperty(player(), id, 0);
        setProperty(player(), 1, attack);
    }
    // A monster standing at a point, with the given health and every other stat 0.
    MonsterObject& monsterAt(engine::Vec3 pos, const BigInteger& health = 1000) {
        MonsterObject* m = director().createMonster(1001, pos);
        m->moveSpeed = 0;
        for (BigInteger* stat : {&m->attack_point, &m->armor_point, &m->critical_rate, &m->critical_damage,
                                 &m->final_damage, &m->attack_speed, &m->dodge_point, &m->vampire_point, &m->heal_rate})
            *stat = 0;
        m->health_point = health;
        m->max_health_point = health;
        return *m;
    }
    int countLogs(const std::string& text) const {
        int n = 0;
        for (const std::string& l : logs) n += l.find(text) != std::string::npos;
        return n;
    }

    std::unique_ptr<engine::Engine> eng;
    engine::GameObject* camera = nullptr;
    engine::GameObject* mapRoot = nullptr;
    engine::GameObject* lobby = nullptr;
    UIBaseView* lobbyView = nullptr;
    engine::GameObject* damagePanel = nullptr;
    RecordingOutlets outlets;
    std::vector<std::string>& tips = outlets.tips;
    std::vector<std::pair<int32_t, BigInteger>>& gains = outlets.gains;
    std::vector<std::string> logs;
    TraceRandom random;
    platform::ScopedRandom scopedRandom_{random};

private:
    engine::LogListenerId listener_ = 0;
};
