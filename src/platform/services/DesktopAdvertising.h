#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/AdNetwork.h"
#include "platform/services/VideoAdService.h"

namespace platform {

class ServiceAnswers;

// Both advertising services of the desktop, which has no advert network. In the player's
// mode every advert is a card the game draws; the player's verdict on the card (watched to
// the end, or skipped) becomes the services' answers. The other modes answer by themselves
// without a card, for tests and checks. Every answer arrives on a later frame.
class DesktopAdvertising : public VideoAdService, public AdNetwork {
public:
    enum class Mode {
        Cards,       // the game's own cards, ended by the player
        Finish,      // every advert plays to its end and rewards
        Skip,        // every advert is closed early
        Fail,        // placements fail to show, network adverts fail to load
        Unavailable, // nothing is ever ready or loaded (also: cards turned off)
        NoReward,    // adverts play to their end but report no reward
    };
    static std::optional<Mode> ParseMode(std::string_view name);

    // What a shown card stands for.
    enum class CardKind { Placement, RewardedVideo, Interstitial };

    struct Settings {
        Mode mode = Mode::Cards;
        // Frames from a load request (or the end of a show) until the advert is ready.
        int loadFrames = 3;
        // What the rewarded video reports granting.
        AdReward reward{"stars", 5.0};
    };

    DesktopAdvertising(ServiceAnswers& answers, Settings settings);
    ~DesktopAdvertising() override;

    Mode GetMode() const { return m_settings.mode; }
    AdReward& Reward() { return m_settings.reward; }

    // The card on screen, if any (only in the player's mode).
    std::optional<CardKind> ShownCard() const;
    // The player ends the shown card, having watched it to the end or not.
    void EndCard(bool isWatched);

    // What the game asked for, for tests and the log.
    std::string initializedGameId;
    bool isTestMode = false;
    std::string initializedAppId;
    AdRequest lastRequest;
    std::string lastUnitId;
    int showCount = 0;

    // VideoAdService
    void Initialize(std::string_view gameId, bool testMode) override;
    bool IsInitialized() const override { return isVideoInitialized; }
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, const ShowOptions& options) override;

    // AdNetwork
    void Initialize(std::string_view appId) override;
    RewardBasedVideoAd& RewardBasedVideo() override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(std::string_view unitId) override;

private:
    class Rewarded;
    class Interstitial;
    struct InterstitialState;

    // How a show ends by itself outside the player's mode; nothing in that mode.
    std::optional<bool> ScriptedVerdict() const;
    void EndPlacement(bool isWatched);
    void EndRewarded(bool isWatched);
    void EndInterstitial(bool isWatched);
    // Posts a load's answer: loaded, or failed with the mode's message.
    void AnswerLoad(std::function<void()> loaded, std::function<void(const std::string&)> failed);
    void Record(const AdRequest& request, std::string_view unitId);
    // Posts an answer that is dropped if this service is gone by the time it is due.
    void Post(std::function<void()> answer, int frames = 1);

    ServiceAnswers& m_answers;
    Settings m_settings;
    bool isVideoInitialized = false;
    bool isVideoReady = false;
    std::optional<CardKind> m_shown;
    VideoAdService::ShowOptions m_placementOptions;
    std::unique_ptr<Rewarded> m_rewarded;
    std::weak_ptr<InterstitialState> m_shownInterstitial;
    // Cleared on destruction so that answers still queued do nothing.
    std::shared_ptr<DesktopAdvertising*> m_self;
};

} // namespace platform
