/*
 * Drives a rewarded advert from request to grant, and opens the store pages. A play request
 * records the advert type, then shows a ready advert at once or starts a load whose completion
 * shows it. The service's events come back through handlers that reach the singleton, and the
 * reward event passes the remembered type and extra text to AdvertGrant. InitAD has to come first,
 * since it stores the placement that the later calls use.
 */
#include "online/ChannelManager.h"

#include "online/AdvertGrant.h"
#include "platform/engine/Debug.h"
#include "platform/folders/Folders.h"
#include "player/DataManager.h"

using engine::Debug;

// Both services exist from construction on, because the methods call through these pointers
// without a null test; a replacement must not be null either.
ChannelManager::ChannelManager()
    : advert_(std::make_unique<StandInAdvertSdk>()), store_(std::make_unique<StandInStoreSdk>()) {}

void ChannelManager::InitAD(const std::string& appIdStr, const std::string& appKeyStr,
                            const std::string& placementStr) {
    Debug::Log("ChannelManager InitAD");
    InitializeAds(appIdStr, appKeyStr, placementStr);
}

void ChannelManager::InitializeAds(const std::string& appIdStr, const std::string& appKeyStr,
                                   const std::string& placementStr) {
    appID = appIdStr;
    appKey = appKeyStr;
    placement = placementStr;
    // The answer arrives by callback, so the service is looked up again through the singleton when
    // it runs. The consent dialog appears only for an EU location where consent is still
    // undetermined; a choice already made is not asked for again.
    advert_->getUserLocation([](int location) {
        Debug::Log("Developer callback didGetUserLocation(): " + std::to_string(location));
        AdvertSdk& sdk = ChannelManager::Instance().advertSdk();
        if (location == AdvertSdk::kLocationEu && sdk.consentLevel() == AdvertSdk::kConsentUndetermined)
            sdk.showConsentDialog();
    });
    advert_->init(
        appID, appKey, [] { Debug::Log("初始化成功"); },
        [](const std::string& message) { Debug::Log("初始化失败：" + message); });
}

// Built afresh for each request from the current token and adType, so adType has to be set before
// this runs.
SdkExtras ChannelManager::extras() const {
    return {{"UserId", DataManager::Instance().token}, {"UserExtraData", std::to_string(adType)}};
}

void ChannelManager::PlayAd(int32_t type) {
    adType = type;
    if (advert_->isReady(placement)) {
        advert_->show(placement, extras());
        return;
    }
    // Nothing is shown on this path yet; onAdLoad shows the advert once the load has finished.
    LoadVideo();
}

void ChannelManager::LoadVideo() {
    // The handlers are subscribed on the first load only. Without the flag each load would
    // subscribe them again, and one watched advert could then be reported more than once.
    if (!initAdCallback) {
        Debug::Log("begin initAdCallback");
        AdvertEvents ev;
        ev.loaded = [](const std::string& id) { ChannelManager::Instance().onAdLoad(id); };
        ev.loadFailed = [](const std::string& id, const std::string& code, const std::string& msg) {
            ChannelManager::Instance().onAdLoadFail(id, code, msg);
        };
        ev.reward = [](const std::string& id) { ChannelManager::Instance().onReward(id); };
        ev.playFailed = [](const std::string& id, const std::string& code, const std::string& msg) {
            ChannelManager::Instance().onPlayFail(id, code, msg);
        };
        ev.closed = [](const std::string& id) { ChannelManager::Instance().onPlayClosed(id); };
        ev.ended = [](const std::string& id) { ChannelManager::Instance().onPlayEnd(id); };
        advert_->subscribe(std::move(ev));
        initAdCallback = true;
    }
    advert_->load(placement, extras());
}

void ChannelManager::PlayTapAD(int32_t type) {
    Debug::Log("PlayTapAD adType:" + std::to_string(type));
    adType = type;
    PlayAd(type);
}

void ChannelManager::LoadAD(const std::string& extraInfo, int32_t type) {
    Debug::Log("准备加载广告 参数：" + extraInfo);
    // Stored before playing, because onReward reads it from the member when the advert has been
    // watched.
    adExtraInfo = extraInfo;
    adType = type;
    PlayAd(type);
}

void ChannelManager::onAdLoad(const std::string& placementId) {
    Debug::Log("Developer callback onAdLoad :" + placementId);
    // Readiness is tested again at the moment of showing. The extras went along with the load
    // request, so none are passed here.
    if (advert_->isReady(placementId)) advert_->show(placementId, {});
}

void ChannelManager::onAdLoadFail(const std::string& placementId, const std::string& code,
                                  const std::string& message) {
    Debug::Log("Developer callback onAdLoadFail :" + placementId + "--erg.code:" + code + "--msg:" + message);
}

void ChannelManager::onReward(const std::string&) {
    Debug::Log("Developer onReward------");
    Debug::Log("观看广告成功 ：");
    // Type and extra text are taken as they stand now, not as they stood when the advert was
    // requested. Only this event grants; closing or ending an advert just writes a log line.
    if (AdvertGrant* grant = AdvertGrant::installed()) grant->watched(false, adExtraInfo, adType);
    Debug::Log("success");
}

void ChannelManager::onPlayFail(const std::string&, const std::string& code, const std::string& message) {
    Debug::Log("Developer onRewardedVideoAdPlayFail------code:" + code + "--msg:" + message);
    Debug::Log("观看广告失败 ：");
}

void ChannelManager::onPlayClosed(const std::string&) {
    Debug::Log("Developer onRewardedVideoAdPlayClosed------isReward:");
}

void ChannelManager::onPlayEnd(const std::string&) { Debug::Log("Developer onRewardedVideoAdPlayEnd------"); }

// The flag goes to 1 only if the store reports the page as opened; a failed attempt leaves it
// unchanged.
void ChannelManager::OpenTapTalk(const std::string& gameId) {
    store_->openReviewPage(gameId, [](bool opened) {
        if (opened) ChannelManager::Instance().tapTalkFlag = 1;
    });
}

void ChannelManager::OpenTapUpdate(const std::string& gameId, const std::string& url) {
    store_->updateOrOpenWeb(gameId, url);
}

void ChannelManager::tapADCallback() { Debug::Log("tap advert service initialised"); }

const std::string& ChannelManager::FullPath() {
    // A non-empty innerPath is returned as it is, so a value set beforehand takes precedence over
    // the data folder.
    if (innerPath.empty()) innerPath = platform::Folders::instance().dataPath().string() + "/";
    return innerPath;
}
