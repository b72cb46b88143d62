#include "online/PlatformSdk.h"

#include <utility>

#include "core/MonoSingleton.h"
#include "platform/device/Device.h"
#include "platform/settings/Settings.h"

namespace {

// Delivers the stand-ins' callbacks from the frame loop, after a delay of frame time.
class SdkFrameDriver : public MonoSingleton<SdkFrameDriver> {
public:
    void after(double seconds, std::function<void()> fn) {
        // The counter gives every call its own name ("sdk-1", "sdk-2"), so calls that wait at the
        // same time are not mistaken for one another.
        invoke("sdk-" + std::to_string(++count_), std::move(fn), seconds);
    }

private:
    unsigned long long count_ = 0;
};

void later(double seconds, std::function<void()> fn) { SdkFrameDriver::Instance().after(seconds, std::move(fn)); }

std::string standInMode() {
    const platform::Settings& s = platform::Settings::instance();
    return s.has("AdvertStandIn") ? s.getString("AdvertStandIn") : std::string("reward");
}

}  // namespace

struct StandInAdvertSdk::Impl {
    bool initialised = false;
    std::map<std::string, int> ready;  // loaded adverts waiting per placement
    AdvertEvents events;
};

StandInAdvertSdk::StandInAdvertSdk() : impl_(std::make_shared<Impl>()) {}
StandInAdvertSdk::~StandInAdvertSdk() = default;

void StandInAdvertSdk::getUserLocation(std::function<void(int)> callback) {
    // The answer is 0, which differs from kLocationEu, so the player does not count as being in
    // that region.
    later(0.0, [callback = std::move(callback)] {
        if (callback) callback(0);
    });
}

void StandInAdvertSdk::init(const std::string&, const std::string&, std::function<void()> onSuccess,
                            std::function<void(const std::string&)>) {
    // Set at once, not when onSuccess runs: a load asked for right after init already counts as
    // initialised.
    impl_->initialised = true;
    std::weak_ptr<Impl> weak = impl_;
    later(0.0, [weak, onSuccess = std::move(onSuccess)] {
        if (weak.lock() && onSuccess) onSuccess();
    });
}

bool StandInAdvertSdk::isReady(const std::string& placement) const {
    auto it = impl_->ready.find(placement);
    return it != impl_->ready.end() && it->second > 0;
}

void StandInAdvertSdk::load(const std::string& placement, const SdkExtras& extras) {
    ++loads_;
    lastLoadExtras_ = extras;
    std::weak_ptr<Impl> weak = impl_;
    // Decided when the load is requested: one made before init fails even if init runs within the
    // following half second.
    const bool fails = !impl_->initialised || standInMode() == "loadfail";
    later(kLoadSeconds, [weak, placement, fails] {
        std::shared_ptr<Impl> impl = weak.lock();
        if (!impl) return;
        if (fails) {
            if (impl->events.loadFailed)
                impl->events.loadFailed(placement, "-1", impl->initialised ? "no fill" : "not initialised");
            return;
        }
        // A count, not a flag: two finished loads of one placement allow two shows.
        ++impl->ready[placement];
        if (impl->events.loaded) impl->events.loaded(placement);
    });
}

void StandInAdvertSdk::show(const std::string& placement, const SdkExtras& extras) {
    // A show with nothing loaded is ignored without any event; this also keeps the count from
    // dropping below zero.
    if (!isReady(placement)) return;
    --impl_->ready[placement];
    ++shows_;
    lastShowExtras_ = extras;
    std::weak_ptr<Impl> weak = impl_;
    // Fixed at the start of the show, so changing the setting during play affects the next advert
    // only.
    const std::string mode = standInMode();
    later(kPlaySeconds, [weak, placement, mode] {
        std::shared_ptr<Impl> impl = weak.lock();
        if (!impl) return;
        AdvertEvents& ev = impl->events;
        if (mode == "playfail") {
            if (ev.playFailed) ev.playFailed(placement, "-2", "stand-in advert failed to play");
            return;
        }
        // Every mode except "playfail" and "cancel" ends in a reward, including "loadfail" for an
        // advert that was loaded earlier.
        if (mode != "cancel") {
            if (ev.reward) ev.reward(placement);
            if (ev.ended) ev.ended(placement);
        }
        if (ev.closed) ev.closed(placement);
    });
}

// Timers look the listeners up when they fire, so an advert already under way reports to the new
// ones.
void StandInAdvertSdk::subscribe(AdvertEvents events) { impl_->events = std::move(events); }

void StandInStoreSdk::openReviewPage(const std::string&, std::function<void(bool)> callback) {
    later(0.0, [callback = std::move(callback)] {
        if (callback) callback(true);
    });
}

void StandInStoreSdk::updateOrOpenWeb(const std::string&, const std::string& url) {
    later(0.0, [url] { platform::openLink(url); });
}
