#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An advert request: what the network is asked to fill.
struct AdRequest {
    std::vector<std::string> testDevices;
};

// What a rewarded video reports it granted.
struct AdReward {
    std::string type;
    double amount = 0;
};

// The events of a rewarded video; every one arrives on a later frame than the call that
// caused it. An unset handler is not called.
struct RewardBasedVideoEvents {
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdStarted;
    std::function<void(const AdReward& reward)> onAdRewarded;
    std::function<void()> onAdClosed;
    std::function<void()> onAdLeavingApplication;
};

// The events of an interstitial advert.
struct InterstitialEvents {
    std::function<void()> onAdLoaded;
    std::function<void(const std::string& message)> onAdFailedToLoad;
    std::function<void()> onAdOpening;
    std::function<void()> onAdClosed;
    std::function<void()> onAdLeavingApplication;
};

// The network's single rewarded-video object.
class RewardBasedVideoAd {
public:
    virtual ~RewardBasedVideoAd() = default;
    virtual void SetEvents(RewardBasedVideoEvents events) = 0;
    virtual void LoadAd(const AdRequest& request, std::string_view unitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; nothing when none is loaded.
    virtual void Show() = 0;
};

// One interstitial advert of a unit; destroyed after it has been shown.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void SetEvents(InterstitialEvents events) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // No event arrives after this.
    virtual void Destroy() = 0;
};

// An advertising network serving interstitial and rewarded video adverts.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    virtual void Initialize(std::string_view appId) = 0;
    virtual RewardBasedVideoAd& RewardBasedVideo() = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) = 0;
};

} // namespace platform
