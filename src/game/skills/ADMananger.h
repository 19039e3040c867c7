#pragma once

#include <memory>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/VideoAdService.h"

// The adverts: one interstitial per run and the rewarded videos of the two advertising
// services, whose completion grants 5 stars or starts the one-touch skill 0.3 seconds
// later. Its object outlives scene changes, so the services are set up once per run.
class ADMananger : public platform::Behaviour {
public:
    using ShowResult = platform::VideoAdService::ShowResult;
    // Rewarded advert kinds: the two free-star buttons and the one-touch skill.
    static constexpr int KIND_FREE_STAR1 = 0;
    static constexpr int KIND_FREE_STAR2 = 1;
    static constexpr int KIND_ONE_TOUCH = 2;
    static constexpr int REWARD_STARS = 5;

    static ADMananger* instance;

    platform::VideoAdService::ShowOptions _ShowOpt;
    platform::VideoAdService::ShowOptions _ShowOptCancle;
    // Test mode of the video-ad service.
    bool isTest = true;
    std::unique_ptr<platform::InterstitialAd> interstitial;
    platform::RewardBasedVideoAd* rewardBasedVideo = nullptr;
    // The network's rewarded video has granted its reward.
    bool isRewar = false;
    std::string rewarType;
    int rewarAmount = 0;
    // The kind of the last rewarded advert asked for.
    int m_iKind = 0;

    void ShowAd(int kind);
    void ShowInterstitial();
    void ShowAdCancleVideo();
    void ShowRewardBasedVideo();
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    platform::AdRequest CreateAdRequest() const;
    // Results of the video-ad service for a rewarded advert of `kind`, and for the unrewarded one.
    void OnAdsShowResultCallBack(ShowResult result, int kind);
    void OnAdsShowCancleResultCallBack(ShowResult result);
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(const platform::AdReward& reward);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();
    // Grants the reward of an advert of `kind` 0.3 seconds of game time from now.
    void coRewarEvent(int amount, int kind);
    void RewardEvent(int amount, int kind);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    // A setting of the installation, or its default.
    std::string Setting(const char* key, const char* fallback) const;
    void LogLine(const std::string& line) const;
    // Handlers that reach this controller only while it lives.
    template <class... Args> std::function<void(Args...)> Bind(void (ADMananger::*handler)(Args...));

    // The kind of the network video on screen, taken when it was shown.
    int m_iVideoKind = KIND_FREE_STAR2;
    std::shared_ptr<ADMananger*> m_self = std::make_shared<ADMananger*>(this);
};
