#pragma once
// What the game asks of the advert mediation service and of the store, and the stand-ins that take their
// place on this platform. Every callback and event is delivered on the main thread, from a later frame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

using SdkExtras = std::map<std::string, std::string>;

struct AdvertEvents {
    std::function<void(const std::string& placementId)> loaded;
    std::function<void(const std::string& placementId, const std::string& code, const std::string& message)> loadFailed;
    std::function<void(const std::string& placementId)> reward;
    std::function<void(const std::string& placementId, const std::string& code, const std::string& message)> playFailed;
    std::function<void(const std::string& placementId)> closed;
    std::function<void(const std::string& placementId)> ended;
};

class AdvertSdk {
public:
    static constexpr int kLocationEu = 1;
    static constexpr int kConsentUndetermined = 0;

    virtual ~AdvertSdk() = default;
    virtual void getUserLocation(std::function<void(int locationCode)> callback) = 0;
    virtual int consentLevel() const = 0;
    virtual void showConsentDialog() = 0;
    virtual void init(const std::string& appId, const std::string& appKey, std::function<void()> onSuccess,
                      std::function<void(const std::string& message)> onFailed) = 0;
    virtual bool isReady(const std::string& placement) const = 0;
    virtual void load(const std::string& placement, const SdkExtras& extras) = 0;
    virtual void show(const std::string& placement, const SdkExtras& extras) = 0;
    // Replaces the event listeners.
    virtual void subscribe(AdvertEvents events) = 0;
};

class StoreSdk {
public:
    virtual ~StoreSdk() = default;
    virtual void openReviewPage(const std::string& gameId, std::function<void(bool opened)> callback) = 0;
    // Updates the game through the store, failing that opens the web page; nothing is reported back.
    virtual void updateOrOpenWeb(const std::string& gameId, const std::string& url) = 0;
};

// Stand-in advert service: a load takes kLoadSeconds of frame time, a shown advert plays for kPlaySeconds and
// ends by the "AdvertStandIn" setting: "reward" (reward, ended, closed), "cancel" (closed only), "playfail"
// (play failed) or "loadfail" (every load fails). Nothing loads before init.
class StandInAdvertSdk : public AdvertSdk {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kPlaySeconds = 2.0;

    StandInAdvertSdk();
    ~StandInAdvertSdk() override;

    void getUserLocation(std::function<void(int locationCode)> callback) override;
    int consentLevel() const override { return kConsentUndetermined; }
    void showConsentDialog() override {}
    void init(const std::string& appId, const std::string& appKey, std::function<void()> onSuccess,
              std::function<void(const std::string& message)> onFailed) override;
    bool isReady(const std::string& placement) const override;
    void load(const std::string& placement, const SdkExtras& extras) override;
    void show(const std::string& placement, const SdkExtras& extras) override;
    void subscribe(AdvertEvents events) override;

    // What the last load and show were handed (tests).
    const SdkExtras& lastLoadExtras() const { return lastLoadExtras_; }
    const SdkExtras& lastShowExtras() const { return lastShowExtras_; }
    int loadCount() const { return loads_; }
    int showCount() const { return shows_; }

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
    SdkExtras lastLoadExtras_;
    SdkExtras lastShowExtras_;
    int loads_ = 0;
    int shows_ = 0;
};

// Stand-in store: there is no store client here, so the review page counts as opened (on the next frame) and
// an update opens the web page, when it is an http or https link.
class StandInStoreSdk : public StoreSdk {
public:
    void openReviewPage(const std::string& gameId, std::function<void(bool opened)> callback) override;
    void updateOrOpenWeb(const std::string& gameId, const std::string& url) override;
};
