#pragma once
// The only code that talks to the advert mediation service and the store. It keeps the advert account ids
// from the game switches, the advert type being watched and whether the store review page was opened.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "online/PlatformSdk.h"

class ChannelManager : public Singleton<ChannelManager> {
public:
    std::string appID;
    std::string appKey;
    std::string placement;
    std::string innerPath;
    int32_t tapTalkFlag = 0;
    bool initAdCallback = false;
    std::function<void()> onInitCompleted;
    std::function<void()> onActionSucceed;
    std::function<void()> onActionFailed;
    std::function<void(int)> onActionProgressValueChange;
    std::function<void()> cheatEventCallback;
    std::string adExtraInfo;
    int32_t adType = 1;
    std::string channelName;
    std::string noticeVersion;
    std::string resVersion;
    std::string appVersion;
    std::string svnVersion;
    std::string saveDataPath;

    ChannelManager();

    void InitAD(const std::string& appIdStr, const std::string& appKeyStr, const std::string& placementStr);
    void PlayAd(int32_t type);
    void PlayTapAD(int32_t type);
    void LoadAD(const std::string& extraInfo, int32_t type);
    void OpenTapTalk(const std::string& gameId);
    void OpenTapUpdate(const std::string& gameId, const std::string& url);
    void tapADCallback();
    // The application's private files folder followed by "/", asked once and kept in innerPath.
    const std::string& FullPath();

    // The services in use; the stand-ins unless replaced.
    AdvertSdk& advertSdk() { return *advert_; }
    StoreSdk& storeSdk() { return *store_; }
    void setAdvertSdk(std::unique_ptr<AdvertSdk> sdk) { advert_ = std::move(sdk); }
    void setStoreSdk(std::unique_ptr<StoreSdk> sdk) { store_ = std::move(sdk); }

private:
    void InitializeAds(const std::string& appIdStr, const std::string& appKeyStr, const std::string& placementStr);
    void LoadVideo();
    SdkExtras extras() const;

    void onAdLoad(const std::string& placementId);
    void onAdLoadFail(const std::string& placementId, const std::string& code, const std::string& message);
    void onReward(const std::string& placementId);
    void onPlayFail(const std::string& placementId, const std::string& code, const std::string& message);
    void onPlayClosed(const std::string& placementId);
    void onPlayEnd(const std::string& placementId);

    std::unique_ptr<AdvertSdk> advert_;
    std::unique_ptr<StoreSdk> store_;
};
