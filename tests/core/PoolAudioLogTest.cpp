/*
 * Covers three core services that other code shares: the object pool, the audio manager and the
 * relay that carries log lines to the main thread. The pool tests take and return objects made
 * from templates written by the fixture, and check that an object has one holder at a time and
 * comes back in its original state. The log test fills the relay from two threads and lets a
 * single frame empty it.
 */
#include "CoreFixture.h"

#include <thread>

#include "core/AudioManager.h"
#include "core/LoggerHelper.h"
#include "core/ObjectPoolManager.h"
#include "platform/widgets/Widgets.h"
#include "platform/log/Log.h"

namespace {

class PoolAudioLogTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        writeTemplate("Prefabs/Game/Bullet", R"({"name": "Bullet"})");
    }
};

TEST_F(PoolAudioLogTest, PoolHandsEachObjectToOneHolder) {
    ObjectPoolManager& pool = ObjectPoolManager::Instance();
    EXPECT_EQ(pool.getGameObject("Prefabs/Game/Missing"), nullptr);
    // The failed request still leaves an entry with an empty list; at() would throw if the key
    // were absent.
    EXPECT_TRUE(pool.poolDict.at("Prefabs/Game/Missing").empty());
    engine::GameObject* a = pool.getGameObject("Prefabs/Game/Bullet");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    // The first request builds a batch of ten: one is handed out and nine wait.
    EXPECT_EQ(pool.poolDict["Prefabs/Game/Bullet"].size(), 9u);
    pool.recycleGameObject("Prefabs/Game/Bullet", a);
    pool.recycleGameObject("Prefabs/Game/Bullet", a);  // returned twice by mistake
    EXPECT_FALSE(a->activeSelf());
    std::set<engine::GameObject*> handed;
    // Ten objects wait at this point, so twenty requests also force a second batch. Had the double
    // return put the object in the list twice, it would come out twice and insert would report
    // false.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(handed.insert(pool.getGameObject("Prefabs/Game/Bullet")).second) << i;
    // A pooled object destroyed while waiting is never handed out.
    engine::GameObject* b = *handed.begin();
    pool.recycleGameObject("Prefabs/Game/Bullet", b);
    // Destroyed while the pool still lists it, so the next request has to notice the dead entry
    // and pass over it.
    eng->destroy(b);
    eng->runFrame(0.01);
    engine::GameObject* c = pool.getGameObject("Prefabs/Game/Bullet");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->isPendingDestroy());
}

// Changes the root, a child, its components and an inactive child, so a reset that touched only
// the root would fail.
TEST_F(PoolAudioLogTest, AnObjectHandedOutAgainLooksAsItsTemplateMadeIt) {
    writeTemplate("Prefabs/Game/Unit", R"({"name": "Unit", "position": [0, 0, 0], "children": [
      {"name": "Img", "scale": [2, 2, 1], "components": [
        {"type": "SpriteRenderer", "sprite": "Images/Unit/a", "color": "#FF0000", "size": [1, 1]},
        {"type": "Animator", "defaultState": "Idle", "transitions": {"attack": "Attack"}}]},
      {"name": "Bar", "active": false}]})");
    ObjectPoolManager& pool = ObjectPoolManager::Instance();
    std::vector<engine::GameObject*> all;
    // With the batch used up, the object returned below is the only one waiting, and the next
    // request must yield it.
    for (int i = 0; i < 10; ++i) all.push_back(pool.getGameObject("Prefabs/Game/Unit"));  // the whole first batch
    engine::GameObject* used = all.front();
    engine::GameObject* img = used->find("Img");
    auto* sr = img->getComponent<engine::SpriteRenderer>();
    auto* anim = img->getComponent<engine::Animator>();
    used->transform().localPosition = {4, 5, 0};
    img->transform().localScale = {0.5f, 0.5f, 1};
    img->transform().localRotation = 90;
    sr->setFlipX(true);
    sr->setSprite(engine::Resources::loadSprite("Images/Unit/b"));
    sr->setColor(engine::Color::white());
    anim->SetTrigger("attack");
    used->find("Bar")->setActive(true);
    pool.recycleGameObject("Prefabs/Game/Unit", used);

    ASSERT_EQ(pool.getGameObject("Prefabs/Game/Unit"), used);
    EXPECT_EQ(used->transform().localPosition, (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(img->transform().localScale, (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(img->transform().localRotation, 0.0f);
    EXPECT_FALSE(sr->flipX());
    EXPECT_EQ(sr->sprite()->path, "Images/Unit/a");
    EXPECT_EQ(sr->color(), engine::Color::fromBytes(255, 0, 0));
    EXPECT_EQ(anim->currentState(), "Idle");
    // The fired trigger has to be forgotten together with the state, or a reused unit would still
    // count the attack of its former life.
    EXPECT_TRUE(anim->firedTriggers().empty());
    EXPECT_EQ(anim->triggerCount("attack"), 0);
    EXPECT_FALSE(used->find("Bar")->activeSelf());
}

TEST_F(PoolAudioLogTest, MusicMutesAndComesBack) {
    eng->loadScene(0);
    AudioManager& audio = AudioManager::Instance();
    ASSERT_TRUE(audio.bgmAudioSource);
    EXPECT_FLOAT_EQ(audio.audioSource->volume(), 0.3f);
    EXPECT_FALSE(audio.audioSource->loop());
    // Remembered before muting, because OpenBGM must bring back this value and not a fixed one.
    const float volume = audio.bgmAudioSource->volume();
    audio.CloseBGM();
    EXPECT_EQ(audio.bgmAudioSource->volume(), 0.0f);
    audio.OpenBGM();
    EXPECT_EQ(audio.bgmAudioSource->volume(), volume);
    // A volume of zero would let the mute and restore checks above pass without proving anything.
    EXPECT_GT(volume, 0.0f);
}

TEST_F(PoolAudioLogTest, LinesFromTwoThreadsAllArriveInOrderOnTheNextFrame) {
    LoggerHelper& relay = LoggerHelper::Instance();
    // Keeps thousands of lines off the console; the capture still receives them.
    platform::setLogToStderr(false);
    platform::LogCapture capture;
    constexpr int kLines = 2000;
    auto writer = [&relay](char who) {
        for (int i = 0; i < kLines; ++i) relay.LogToMainThread(LOG_TYPE::LOG, std::string(1, who) + std::to_string(i));
    };
    std::thread t1(writer, 'a'), t2(writer, 'b');
    // Both writers must be finished before the frame runs, so that a single frame can be expected
    // to deliver every line.
    t1.join();
    t2.join();
    relay.LogToMainThread(LOG_TYPE::LOG_ERR, "last");
    eng->runFrame(0.01);
    platform::setLogToStderr(true);
    int nextA = 0, nextB = 0;
    bool lastIsError = false;
    for (const auto& line : capture.lines()) {
        // A counter moves on only when its next expected number arrives, so a lost or swapped line
        // stops it short of kLines. The lines of the two threads may mix freely; order is required
        // only within each thread.
        if (line.text == std::string("a") + std::to_string(nextA)) ++nextA;
        else if (line.text == std::string("b") + std::to_string(nextB)) ++nextB;
        else if (line.text == "last") lastIsError = line.level == platform::LogLevel::Error;
    }
    EXPECT_EQ(nextA, kLines);
    EXPECT_EQ(nextB, kLines);
    EXPECT_TRUE(lastIsError);
    // Both lists must be empty after the frame, so no line is left behind to be delivered again.
    EXPECT_TRUE(relay.backList.empty());
    EXPECT_TRUE(relay.frontList.empty());
}

}  // namespace
