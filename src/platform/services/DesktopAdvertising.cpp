/*
 * Plays out adverts without a network: load and show requests become answers queued on
 * ServiceAnswers, and the mode decides which ones. A show asks ScriptedVerdict; given a verdict it
 * queues its own ending, otherwise it sets m_shown and the sequence rests until EndCard. That one
 * m_shown serves placements, rewarded videos and interstitials alike, so a card of one kind holds
 * back shows of the other two. Placements need the video service initialized first, while network
 * adverts need a load before each show.
 */
#include "platform/services/DesktopAdvertising.h"

#include <array>
#include <utility>

#include "platform/services/ServiceAnswers.h"

namespace platform {

namespace {

constexpr std::array<std::pair<std::string_view, DesktopAdvertising::Mode>, 5> MODE_NAMES{{
    {"finish", DesktopAdvertising::Mode::Finish},
    {"skip", DesktopAdvertising::Mode::Skip},
    {"fail", DesktopAdvertising::Mode::Fail},
    {"unavailable", DesktopAdvertising::Mode::Unavailable},
    {"no-reward", DesktopAdvertising::Mode::NoReward},
}};

// Calling an empty std::function throws, and the game may leave any handler unset, so events go
// through this check.
template <class Fn, class... Args> void Raise(const Fn& fn, Args&&... args) {
    if (fn) {
        fn(std::forward<Args>(args)...);
    }
}

} // namespace

std::optional<DesktopAdvertising::Mode> DesktopAdvertising::ParseMode(std::string_view name) {
    for (const auto& [text, mode] : MODE_NAMES) {
        if (text == name) {
            return mode;
        }
    }
    return std::nullopt;
}

// The network's rewarded video.
class DesktopAdvertising::Rewarded : public RewardBasedVideoAd {
public:
    explicit Rewarded(DesktopAdvertising& owner) : m_owner(owner) {}

    void SetEvents(RewardBasedVideoEvents events) override { m_events = std::move(events); }
    void LoadAd(const AdRequest& request, std::string_view unitId) override {
        m_owner.Record(request, unitId);
        // The callbacks may hold a bare `this` because the owner owns this object and its Post
        // drops answers once the owner's token is gone.
        m_owner.AnswerLoad(
            [this] {
                // Set when the answer falls due, not when the load is requested, so IsLoaded turns
                // true just before onAdLoaded is raised. A failed load leaves the flag as it was.
                isLoaded = true;
                Raise(m_events.onAdLoaded);
            },
            [this](const std::string& message) { Raise(m_events.onAdFailedToLoad, message); });
    }
    bool IsLoaded() const override { return isLoaded; }
    void Show() override {
        // Unlike a placement, a show that cannot start raises no event at all.
        if (!isLoaded || m_owner.m_shown) {
            return;
        }
        // One load pays for one show; the next show needs another LoadAd.
        isLoaded = false;
        ++m_owner.showCount;
        m_owner.Post([this] { Raise(m_events.onAdOpening); });
        const std::optional<bool> verdict = m_owner.ScriptedVerdict();
        if (!verdict) {
            m_owner.m_shown = CardKind::RewardedVideo;
            m_owner.Post([this] { Raise(m_events.onAdStarted); });
            return;
        }
        // NoReward has the verdict false but still counts as playing, so it raises onAdStarted;
        // Skip goes from opening straight to closing. Fail and Unavailable do not get this far,
        // since their loads never succeed.
        if (*verdict || m_owner.GetMode() == Mode::NoReward) {
            m_owner.Post([this] { Raise(m_events.onAdStarted); });
        }
        // The ending is due two frames on, after the one-frame opening and start. End then posts
        // with a further frame, so in Finish mode the reward and the close are asked for at frame
        // 3 after Show.
        m_owner.Post([this, watched = *verdict] { End(watched); }, 2);
    }

    // Answers the end of the video: the reward when it was watched, then the close.
    void End(bool isWatched) {
        if (isWatched) {
            // The reward is copied when the video ends, so a change made through Reward() while
            // the card is up still counts, and a later one does not.
            m_owner.Post(
                [this, reward = m_owner.m_settings.reward] { Raise(m_events.onAdRewarded, reward); });
        }
        m_owner.Post([this] { Raise(m_events.onAdClosed); });
    }

private:
    DesktopAdvertising& m_owner;
    RewardBasedVideoEvents m_events;
    bool isLoaded = false;
};

// Kept apart from the Interstitial so that queued answers can outlive it. The advert holds the
// lasting strong reference; queued answers and m_shownInterstitial hold weak ones.
struct DesktopAdvertising::InterstitialState {
    InterstitialEvents events;
    bool isLoaded = false;
    bool isDestroyed = false;
};

// One interstitial; its answers reach it only while it has not been destroyed.
class DesktopAdvertising::Interstitial : public InterstitialAd {
public:
    Interstitial(DesktopAdvertising& owner, std::string unitId)
        : m_owner(owner), m_sUnitId(std::move(unitId)), m_state(std::make_shared<InterstitialState>()) {}
    // A handler may destroy its own advert while Live's strong reference keeps the state alive, so
    // the state is marked here as well as in Destroy.
    ~Interstitial() override { m_state->isDestroyed = true; }

    void SetEvents(InterstitialEvents events) override { m_state->events = std::move(events); }
    void LoadAd(const AdRequest& request) override {
        m_owner.Record(request, m_sUnitId);
        std::weak_ptr<InterstitialState> state = m_state;
        m_owner.AnswerLoad(
            [state] {
                if (auto s = Live(state)) {
                    s->isLoaded = true;
                    Raise(s->events.onAdLoaded);
                }
            },
            [state](const std::string& message) {
                if (auto s = Live(state)) {
                    Raise(s->events.onAdFailedToLoad, message);
                }
            });
    }
    bool IsLoaded() const override { return m_state->isLoaded && !m_state->isDestroyed; }
    void Show() override {
        if (!IsLoaded() || m_owner.m_shown) {
            return;
        }
        m_state->isLoaded = false;
        ++m_owner.showCount;
        Post(m_owner, m_state, [](InterstitialState& s) { Raise(s.events.onAdOpening); });
        const std::optional<bool> verdict = m_owner.ScriptedVerdict();
        if (!verdict) {
            m_owner.m_shown = CardKind::Interstitial;
            m_owner.m_shownInterstitial = m_state;
            return;
        }
        // An interstitial has no reward, so only the presence of a verdict matters: Finish, Skip
        // and NoReward all close it alike.
        Post(
            m_owner, m_state, [](InterstitialState& s) { Raise(s.events.onAdClosed); }, 2);
    }
    void Destroy() override { m_state->isDestroyed = true; }

    // The returned strong reference keeps the state, and the handler being run, in existence until
    // the event has finished. Null means the advert is gone or was destroyed.
    static std::shared_ptr<InterstitialState> Live(const std::weak_ptr<InterstitialState>& state) {
        auto s = state.lock();
        return s && !s->isDestroyed ? s : nullptr;
    }
    // Posts an event to a state that may be destroyed by the time it is due.
    static void Post(DesktopAdvertising& owner, const std::weak_ptr<InterstitialState>& state,
                     void (*event)(InterstitialState&), int frames = 1) {
        owner.Post(
            [state, event] {
                if (auto s = Live(state)) {
                    event(*s);
                }
            },
            frames);
    }

private:
    DesktopAdvertising& m_owner;
    std::string m_sUnitId;
    std::shared_ptr<InterstitialState> m_state;
};

DesktopAdvertising::DesktopAdvertising(ServiceAnswers& answers, Settings settings)
    : m_answers(answers), m_settings(std::move(settings)), m_rewarded(std::make_unique<Rewarded>(*this)),
      m_self(std::make_shared<DesktopAdvertising*>(this)) {}

DesktopAdvertising::~DesktopAdvertising() = default;

void DesktopAdvertising::Post(std::function<void()> answer, int frames) {
    // The token is captured weakly; a strong copy in the queue would keep it from ever expiring.
    // It is declared last in the class, so it goes first on destruction, before m_rewarded.
    m_answers.Post(
        [self = std::weak_ptr<DesktopAdvertising*>(m_self), answer = std::move(answer)] {
            if (!self.expired()) {
                answer();
            }
        },
        frames);
}

// Nothing means a card must wait for the player, true means watched to the end, and false covers
// every remaining mode, NoReward included.
std::optional<bool> DesktopAdvertising::ScriptedVerdict() const {
    switch (m_settings.mode) {
    case Mode::Cards:
        return std::nullopt;
    case Mode::Finish:
        return true;
    default:
        return false;
    }
}

std::optional<DesktopAdvertising::CardKind> DesktopAdvertising::ShownCard() const {
    return m_shown;
}

void DesktopAdvertising::EndCard(bool isWatched) {
    if (!m_shown) {
        return;
    }
    // The card is taken down before its ending is dispatched, so a handler that runs later finds
    // m_shown free and can show another advert.
    const CardKind kind = *std::exchange(m_shown, std::nullopt);
    switch (kind) {
    case CardKind::Placement:
        EndPlacement(isWatched);
        break;
    case CardKind::RewardedVideo:
        m_rewarded->End(isWatched);
        break;
    case CardKind::Interstitial:
        // If the advert was destroyed while its card was up, the card still ends here but the
        // close event is dropped.
        Interstitial::Post(*this, std::exchange(m_shownInterstitial, {}),
                           [](InterstitialState& s) { Raise(s.events.onAdClosed); });
        break;
    }
}

void DesktopAdvertising::EndPlacement(bool isWatched) {
    ShowResult result = isWatched ? ShowResult::Finished : ShowResult::Skipped;
    // Fail overrides the verdict, which is false in that mode and would otherwise give Skipped.
    if (m_settings.mode == Mode::Fail) {
        result = ShowResult::Failed;
    }
    // The callback is moved out into the queued answer, so the options of a following Show cannot
    // replace it.
    Post([callback = std::exchange(m_placementOptions.resultCallback, {}), result] {
        Raise(callback, result);
    });
    // The next video is fetched once this one has ended.
    Post([this] { isVideoReady = true; }, m_settings.loadFrames);
}

void DesktopAdvertising::Initialize(std::string_view gameId, bool testMode) {
    initializedGameId = gameId;
    isTestMode = testMode;
    // A repeated call updates the recorded id and test mode but does not start a second fetch.
    if (isVideoInitialized) {
        return;
    }
    isVideoInitialized = true;
    // In Unavailable mode the service counts as initialized, yet no video ever becomes ready.
    if (m_settings.mode != Mode::Unavailable) {
        Post([this] { isVideoReady = true; }, m_settings.loadFrames);
    }
}

// The placement name is ignored: all placements share one video, and a card of any kind makes it
// unready.
bool DesktopAdvertising::IsReady(std::string_view /*placement*/) const {
    return isVideoInitialized && isVideoReady && !m_shown;
}

void DesktopAdvertising::Show(std::string_view /*placement*/, const ShowOptions& options) {
    if (!IsReady({})) {
        // The caller still gets a result, Failed, on a later frame, and showCount is not raised.
        Post([callback = options.resultCallback] { Raise(callback, ShowResult::Failed); });
        return;
    }
    isVideoReady = false;
    ++showCount;
    m_placementOptions = options;
    const std::optional<bool> verdict = ScriptedVerdict();
    if (!verdict) {
        m_shown = CardKind::Placement;
        return;
    }
    EndPlacement(*verdict);
}

void DesktopAdvertising::Initialize(std::string_view appId) {
    initializedAppId = appId;
}

RewardBasedVideoAd& DesktopAdvertising::RewardBasedVideo() {
    return *m_rewarded;
}

std::unique_ptr<InterstitialAd> DesktopAdvertising::CreateInterstitial(std::string_view unitId) {
    return std::make_unique<Interstitial>(*this, std::string(unitId));
}

// Queues exactly one of the two callbacks, due after loadFrames; with the default of 3, a load
// asked for on frame 10 is due on frame 13. Every mode but Fail and Unavailable loads.
void DesktopAdvertising::AnswerLoad(std::function<void()> loaded,
                                    std::function<void(const std::string&)> failed) {
    switch (m_settings.mode) {
    case Mode::Fail:
        Post([failed] { failed("Internal error"); }, m_settings.loadFrames);
        break;
    case Mode::Unavailable:
        Post([failed] { failed("No fill"); }, m_settings.loadFrames);
        break;
    default:
        Post(std::move(loaded), m_settings.loadFrames);
    }
}

void DesktopAdvertising::Record(const AdRequest& request, std::string_view unitId) {
    lastRequest = request;
    lastUnitId = unitId;
}

} // namespace platform
