/*
 * Loads and shows adverts from two services and turns a completed rewarded one into a delayed
 * reward. ShowAd picks the service by kind: the video-ad service reports one result through a
 * callback, while the ad network reports a chain of events in which the reward is noted first and
 * granted on closing. Both paths meet in coRewarEvent and then RewardEvent. OnCreate prepares the
 * video-ad service and OnFirstFrame the ad network, so the network's rewarded video can be
 * requested or shown only after the first frame.
 */
#include "game/skills/ADMananger.h"

#include <cmath>
#include <limits>

#include "game/data/GameDataManager.h"
#include "game/skills/SkillOneTouchManager.h"
#include "game/world/GameManager.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"

ADMananger* ADMananger::instance = nullptr;

namespace {

constexpr int ALARM_NOT_READY = 122;
constexpr float REWARD_DELAY = 0.3f;

// Keys of the advertising settings in the installation's settings, and their defaults.
struct AdSetting {
    const char* key;
    const char* fallback;
};
constexpr AdSetting APP_ID{"ad_app_id", "stratovex-desktop-app"};
constexpr AdSetting INTERSTITIAL_UNIT{"ad_interstitial_unit", "stratovex-interstitial"};
constexpr AdSetting REWARDED_UNIT{"ad_rewarded_video_unit", "stratovex-rewarded-video"};
constexpr AdSetting GAME_ID_ANDROID{"ad_game_id_android", "stratovex-android"};
constexpr AdSetting GAME_ID_IOS{"ad_game_id_ios", "stratovex-ios"};
constexpr AdSetting PLACEMENT_REWARDED{"ad_placement_rewarded", "rewardedVideo"};
constexpr AdSetting PLACEMENT_ONE_TOUCH{"ad_placement_one_touch", "rewardedVideo_AutoSkill"};
constexpr AdSetting PLACEMENT_VIDEO{"ad_placement_video", "video"};
constexpr AdSetting TEST_DEVICE{"ad_test_device", "SIMULATOR"};
constexpr const char* TEST_MODE_KEY = "ad_test_mode";

// The network's amount as an int, saturated: it is only kept, never granted.
int SaturatedAmount(double amount) {
    // NaN compares false with both limits and would reach the cast below, so it is caught first.
    if (std::isnan(amount)) {
        return 0;
    }
    // Converting a double outside the int range is undefined behaviour, hence the limits come
    // before the cast: 3e9 becomes 2147483647, while 2.9 is cut to 2.
    if (amount >= double(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (amount <= double(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return int(amount);
}

// The default text form of a double, as the log shows the network's amount.
std::string DoubleText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // At 15 significant digits the longest text, with sign, point and a three-digit exponent,
    // stays well under 32 characters. 5.0 prints as "5".
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

} // namespace

template <class... Args> std::function<void(Args...)> ADMananger::Bind(void (ADMananger::*handler)(Args...)) {
    // The services may keep a handler longer than this object lives. The handler holds only a weak
    // reference to m_self, which dies with the object, so a late event finds nothing to lock and
    // is dropped. Locking does not prolong the life of the controller itself.
    return [self = std::weak_ptr<ADMananger*>(m_self), handler](Args... args) {
        if (const auto live = self.lock()) {
            ((*live)->*handler)(args...);
        }
    };
}

void ADMananger::OnCreate() {
    RegisterInstance(instance);
    const platform::Services& services = GetServices();
    // Without the setting the value is 1, so test mode is on unless the installation stores 0. It
    // must be read before the Initialize calls below, which pass it on.
    isTest = services.settings->GetInt(TEST_MODE_KEY, 1) != 0;
    switch (services.system->platform) {
    case platform::PlatformKind::Android:
        services.videoAds->Initialize(Setting(GAME_ID_ANDROID.key, GAME_ID_ANDROID.fallback), isTest);
        break;
    case platform::PlatformKind::IPhone:
        services.videoAds->Initialize(Setting(GAME_ID_IOS.key, GAME_ID_IOS.fallback), isTest);
        break;
    // On other platforms the video-ad service is not initialised here.
    default:
        break;
    }
    // The rewarded options carry the kind of each request; see ShowAd.
    _ShowOptCancle.resultCallback = Bind(&ADMananger::OnAdsShowCancleResultCallBack);
    isRewar = false;
    rewarAmount = 0;
    rewarType.clear();
    Owner().GetScene().KeepAcrossScenes(&Owner());
}

void ADMananger::OnFirstFrame() {
    platform::AdNetwork& network = *GetServices().adNetwork;
    // The application id is given to the network before its rewarded video is fetched or any
    // advert is requested.
    network.Initialize(Setting(APP_ID.key, APP_ID.fallback));
    rewardBasedVideo = &network.RewardBasedVideo();
    // The handlers are matched by position, and several share one signature, so two swapped
    // entries would still compile. They are set before the first request so that its load events
    // are heard.
    rewardBasedVideo->SetEvents({
        Bind(&ADMananger::HandleRewardBasedVideoLoaded),
        Bind(&ADMananger::HandleRewardBasedVideoFailedToLoad),
        Bind(&ADMananger::HandleRewardBasedVideoOpened),
        Bind(&ADMananger::HandleRewardBasedVideoStarted),
        Bind(&ADMananger::HandleRewardBasedVideoRewarded),
        Bind(&ADMananger::HandleRewardBasedVideoClosed),
        Bind(&ADMananger::HandleRewardBasedVideoLeftApplication),
    });
    RequestInterstitial();
    RequestRewardBasedVideo();
}

void ADMananger::OnDestroy() {
    // The pointer is still null if the object goes before its first frame. The video belongs to
    // the network and can outlive this object, so its handlers are cleared, not the video
    // destroyed.
    if (rewardBasedVideo) {
        rewardBasedVideo->SetEvents({});
    }
    if (interstitial) {
        interstitial->Destroy();
    }
}

// Replaces the current interstitial with a new one and starts loading it. It runs on the first
// frame and again after each closing, so the next advert is loaded ahead of the next
// ShowInterstitial. A failed load is only logged.
void ADMananger::RequestInterstitial() {
    if (interstitial) {
        interstitial->Destroy();
    }
    interstitial = GetServices().adNetwork->CreateInterstitial(
        Setting(INTERSTITIAL_UNIT.key, INTERSTITIAL_UNIT.fallback));
    // Handlers go on before LoadAd, so that no event of the load is missed.
    interstitial->SetEvents({
        Bind(&ADMananger::HandleInterstitialLoaded),
        Bind(&ADMananger::HandleInterstitialFailedToLoad),
        Bind(&ADMananger::HandleInterstitialOpened),
        Bind(&ADMananger::HandleInterstitialClosed),
        Bind(&ADMananger::HandleInterstitialLeftApplication),
    });
    interstitial->LoadAd(CreateAdRequest());
}

void ADMananger::RequestRewardBasedVideo() {
    // Needs the pointer that OnFirstFrame sets. The unit is read from the settings at each
    // request.
    rewardBasedVideo->LoadAd(CreateAdRequest(), Setting(REWARDED_UNIT.key, REWARDED_UNIT.fallback));
}

platform::AdRequest ADMananger::CreateAdRequest() const {
    return {{Setting(TEST_DEVICE.key, TEST_DEVICE.fallback)}};
}

// Shows the interstitial only if it has finished loading; otherwise it logs the fact and raises no
// alarm, unlike the rewarded adverts.
void ADMananger::ShowInterstitial() {
    if (!interstitial) {
        return;
    }
    if (interstitial->IsLoaded()) {
        interstitial->Show();
    } else {
        LogLine("Interstitial is not ready yet");
    }
}

// Shows the rewarded advert of `kind`, or raises the not-ready alarm. The one-touch and first
// free-star kinds go to the video-ad service under separate placements, the second free-star kind
// to the ad network. An unknown kind shows nothing.
void ADMananger::ShowAd(int kind) {
    m_iKind = kind;
    platform::VideoAdService& videoAds = *GetServices().videoAds;
    // The kind travels with the request, so a later request cannot change its reward.
    _ShowOpt.resultCallback = [bound = Bind(&ADMananger::OnAdsShowResultCallBack), kind](ShowResult result) {
        bound(result, kind);
    };
    switch (kind) {
    case KIND_ONE_TOUCH: {
        const std::string placement = Setting(PLACEMENT_ONE_TOUCH.key, PLACEMENT_ONE_TOUCH.fallback);
        if (videoAds.IsReady(placement)) {
            videoAds.Show(placement, _ShowOpt);
        } else {
            LogLine("Not Ready rewardedVideo_AutoSkill");
            GameManager::instance->ShowAlarm(ALARM_NOT_READY);
        }
        break;
    }
    case KIND_FREE_STAR2:
        ShowRewardBasedVideo();
        break;
    case KIND_FREE_STAR1: {
        const std::string placement = Setting(PLACEMENT_REWARDED.key, PLACEMENT_REWARDED.fallback);
        if (videoAds.IsReady(placement)) {
            videoAds.Show(placement, _ShowOpt);
            // This happens once the advert has been asked to show, whatever its result; the reward
            // itself waits for a Finished result.
            GameManager::instance->SetFreeStarOFF1();
        } else {
            LogLine("Not Ready rewardeVideo");
            GameManager::instance->ShowAlarm(ALARM_NOT_READY);
        }
        break;
    }
    default:
        break;
    }
}

void ADMananger::ShowRewardBasedVideo() {
    if (rewardBasedVideo->IsLoaded()) {
        // Fixed before Show, because m_iKind changes with each ShowAd call. If kind 1 is on screen
        // and ShowAd(2) follows, closing the video still rewards kind 1.
        m_iVideoKind = m_iKind;
        rewardBasedVideo->Show();
        GameManager::instance->SetFreeStarOFF2();
    } else {
        LogLine("Reward based video ad is not ready yet");
        GameManager::instance->ShowAlarm(ALARM_NOT_READY);
    }
}

// Shows the unrewarded video. If it is not ready, the call passes silently, without a log line or
// an alarm.
void ADMananger::ShowAdCancleVideo() {
    platform::VideoAdService& videoAds = *GetServices().videoAds;
    const std::string placement = Setting(PLACEMENT_VIDEO.key, PLACEMENT_VIDEO.fallback);
    if (videoAds.IsReady(placement)) {
        videoAds.Show(placement, _ShowOptCancle);
    }
}

void ADMananger::OnAdsShowResultCallBack(ShowResult result, int kind) {
    // The shared handler writes the log line for each result; only Finished goes on to a reward,
    // so skipped and failed adverts give none.
    OnAdsShowCancleResultCallBack(result);
    if (result == ShowResult::Finished) {
        coRewarEvent(REWARD_STARS, kind);
    }
}

void ADMananger::OnAdsShowCancleResultCallBack(ShowResult result) {
    switch (result) {
    case ShowResult::Failed:
        LogLine("The ad failed to be shown.");
        break;
    case ShowResult::Skipped:
        LogLine("The ad was skipped before reaching the end.");
        break;
    case ShowResult::Finished:
        LogLine("The ad was successfully shown.");
        break;
    }
}

void ADMananger::HandleInterstitialLoaded() {
    LogLine("HandleInterstitialLoaded event received");
}

void ADMananger::HandleInterstitialFailedToLoad(const std::string& message) {
    LogLine("HandleInterstitialFailedToLoad event received with message: " + message);
}

void ADMananger::HandleInterstitialOpened() {
    LogLine("HandleInterstitialOpened event received");
}

void ADMananger::HandleInterstitialClosed() {
    LogLine("HandleInterstitialClosed event received");
    RequestInterstitial();
}

void ADMananger::HandleInterstitialLeftApplication() {
    LogLine("HandleInterstitialLeftApplication event received");
}

void ADMananger::HandleRewardBasedVideoLoaded() {
    LogLine("HandleRewardBasedVideoLoaded event received");
}

void ADMananger::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    LogLine("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
}

void ADMananger::HandleRewardBasedVideoOpened() {
    LogLine("HandleRewardBasedVideoOpened event received");
}

void ADMananger::HandleRewardBasedVideoStarted() {
    LogLine("HandleRewardBasedVideoStarted event received");
}

// Only notes that the reward was earned; HandleRewardBasedVideoClosed grants it once the video is
// gone. The noted type and amount do not affect the grant, which is REWARD_STARS.
void ADMananger::HandleRewardBasedVideoRewarded(const platform::AdReward& reward) {
    LogLine("HandleRewardBasedVideoRewarded event received for " + DoubleText(reward.amount) + " " +
            reward.type);
    isRewar = true;
    rewarType = reward.type;
    rewarAmount = SaturatedAmount(reward.amount);
}

void ADMananger::HandleRewardBasedVideoClosed() {
    LogLine("HandleRewardBasedVideoClosed event received");
    // A video closed before its reward event leaves the flag false and grants nothing.
    if (isRewar) {
        coRewarEvent(REWARD_STARS, m_iVideoKind);
    }
    // Cleared before the next video is requested, so that one earned reward cannot be granted
    // again at a later closing.
    isRewar = false;
    rewarAmount = 0;
    rewarType.clear();
    RequestRewardBasedVideo();
}

void ADMananger::HandleRewardBasedVideoLeftApplication() {
    LogLine("HandleRewardBasedVideoLeftApplication event received");
}

void ADMananger::coRewarEvent(int amount, int kind) {
    // Amount and kind are captured by value, so a new advert asked for during the delay does not
    // alter this reward.
    StartRoutine(std::make_unique<platform::WaitRoutine>(
        REWARD_DELAY, [this, amount, kind] { RewardEvent(amount, kind); }));
}

void ADMananger::RewardEvent(int amount, int kind) {
    // The one-touch kind starts its skill and ignores the amount; it returns before the save
    // below.
    if (kind == KIND_ONE_TOUCH) {
        if (SkillOneTouchManager::instance) {
            SkillOneTouchManager::instance->OneSkillAplye();
        }
        return;
    }
    // Without a GameManager there is nobody to take the stars, so the reward is dropped and
    // nothing is saved.
    if (!GameManager::instance) {
        return;
    }
    // Must precede Save, so that the record is written with the reward in it.
    GameManager::instance->ShowAlarm9(amount);
    // Rewards are saved like every other change of the wallet.
    if (GameDataManager::instance) {
        GameDataManager::instance->Save();
    }
}

std::string ADMananger::Setting(const char* key, const char* fallback) const {
    return GetServices().settings->GetString(key, fallback);
}

void ADMananger::LogLine(const std::string& line) const {
    GetServices().log->Write(line);
}
