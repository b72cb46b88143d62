#include <string>
#include <vector>

#include "OnlineFixture.h"
#include "online/ChannelManager.h"
#include "platform/device/Device.h"
#include "tests/support/Recorders.h"

using onlinetest::EngineLog;

namespace {

using Grant = RecordingAdvertGrant::Grant;

class OnlineChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = onlinetest::freshFolder();
        platform::Settings::instance().load(platform::Settings::defaultsFile(), dir / "no-user-settings.json");
        ChannelManager::Release();
        DataManager::Release();
        // Set after the release, which would otherwise discard it; the token comes back as UserId
        // in the load extras.
        DataManager::Instance().token = "player-token";
        eng = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        eng.reset();
        ChannelManager::Release();
        DataManager::Release();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Frame time enough for any load and play of the stand-in to end.
    void runSeconds(double seconds) {
        // Engine time, not clock time: runSeconds(0.2) runs two frames of 0.1 s without waiting.
        for (double t = 0; t < seconds; t += 0.1) eng->runFrame(0.1);
    }

    ChannelManager& channel() { return ChannelManager::Instance(); }
    StandInAdvertSdk& sdk() { return static_cast<StandInAdvertSdk&>(channel().advertSdk()); }
    void initAdverts() {
        channel().InitAD("app", "key", "reward-slot");
        // The result of the initialisation is logged only after some frames, so tests that look
        // for it need this short run.
        runSeconds(0.2);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> eng;
    RecordingAdvertGrant recorder;
    // Refers into recorder and must stay declared after it, as members are initialised in order of
    // declaration.
    std::vector<Grant>& grants = recorder.grants;
};

}  // namespace

TEST_F(OnlineChannelTest, AnAdvertIsLoadedShownAndRewardedWithTheTypeOfTheLatestRequest) {
    EngineLog log;
    initAdverts();
    EXPECT_EQ(channel().placement, "reward-slot");
    EXPECT_TRUE(log.anyContains("初始化成功"));
    // Initialising loads nothing by itself; the loads counted below come from PlayAd alone.
    EXPECT_FALSE(sdk().isReady("reward-slot"));
    channel().PlayAd(3);
    channel().PlayAd(5);  // before the first load ends: a second load, no second subscription
    EXPECT_EQ(log.count("begin initAdCallback"), 1);
    EXPECT_TRUE(channel().initAdCallback);
    EXPECT_EQ(sdk().loadCount(), 2);
    EXPECT_EQ(sdk().lastLoadExtras(), (SdkExtras{{"UserId", "player-token"}, {"UserExtraData", "5"}}));
    runSeconds(StandInAdvertSdk::kLoadSeconds + StandInAdvertSdk::kPlaySeconds + 0.5);
    // Each load that ends shows its advert at once, with no extras.
    EXPECT_EQ(sdk().showCount(), 2);
    EXPECT_TRUE(sdk().lastShowExtras().empty());
    // Two loads give two grants, both of type 5: the first request's 3 was overwritten by the
    // second before any reward came, as the type is kept once and not per load.
    ASSERT_EQ(grants.size(), 2u);
    for (const Grant& g : grants) {
        EXPECT_FALSE(g.isFree);
        EXPECT_EQ(g.adType, 5);
    }
    EXPECT_EQ(log.count("Developer onReward------"), 2);
    EXPECT_EQ(log.count("Developer onRewardedVideoAdPlayClosed------isReward:"), 2);
    EXPECT_EQ(log.count("begin initAdCallback"), 1);
}

TEST_F(OnlineChannelTest, FailedCancelledAndSwitchedOffAdvertsGrantNothing) {
    struct Case {
        const char* mode;
        bool init;
        const char* logged;
    };
    // Each case breaks the path at another point: no initialisation, a failed load, a failed play,
    // and an advert closed early. The cancelled one still logs the close callback, so a close by
    // itself must not grant anything.
    const std::vector<Case> cases = {
        {"reward", false, "Developer callback onAdLoadFail :reward-slot--erg.code:-1--msg:not initialised"},
        {"loadfail", true, "Developer callback onAdLoadFail :reward-slot"},
        {"playfail", true, "观看广告失败 ："},
        {"cancel", true, "Developer onRewardedVideoAdPlayClosed------isReward:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The old manager is dropped before the mode changes, so the next one, with its SDK, is
        // created under the new setting.
        ChannelManager::Release();
        grants.clear();
        platform::Settings::instance().setString("AdvertStandIn", c.mode);
        EngineLog log;
        if (c.init) {
            initAdverts();
        } else {
            // Without InitAD nothing fills in the placement; set by hand, it appears in the
            // expected failure message.
            channel().placement = "reward-slot";
        }
        channel().PlayAd(2);
        runSeconds(StandInAdvertSdk::kLoadSeconds + StandInAdvertSdk::kPlaySeconds + 0.5);
        EXPECT_TRUE(grants.empty());
        EXPECT_TRUE(log.anyContains(c.logged));
        // The reward callback must not run at all, which is a stronger check than the empty grant
        // list.
        EXPECT_FALSE(log.anyContains("Developer onReward------"));
    }
}

TEST_F(OnlineChannelTest, TheStorePagesReportBackAndOnlyWebLinksOpen) {
    std::vector<std::vector<std::string>> launched;
    // Stores the arguments instead of starting a program, and returns true as a successful launch
    // would.
    platform::LinkLauncher previous = platform::setLinkLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    EXPECT_EQ(channel().tapTalkFlag, 0);
    channel().OpenTapTalk("735102");
    runSeconds(0.2);
    EXPECT_EQ(channel().tapTalkFlag, 1);
    channel().OpenTapUpdate("735102", "https://store.vornakel.example/app/735102");
    channel().OpenTapUpdate("735102", "file:///etc/passwd");
    runSeconds(0.2);
    // Restored before the assertions, since a failing ASSERT returns at once and would leave a
    // launcher that refers to this test's local list.
    platform::setLinkLauncher(previous);
    // Two update links were given and one launch is expected: the https link passes and the file
    // link is dropped.
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://store.vornakel.example/app/735102"}));
}
