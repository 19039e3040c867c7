#include "Player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "Progress.h"
#include "game/state/GameData.h"
#include "platform/core/InputState.h"
#include "platform/scene/Scene.h"

namespace {

constexpr double FRAMES_PER_SECOND = 60.0;
// Longer between two frames is the game closed in between.
constexpr double MAX_FRAME_SECONDS = 1.0;
// Frames a popup or message takes to answer a tap before the next look.
constexpr int SETTLE_FRAMES = 8;
constexpr const char* GROUND = "HUD/Button_TouchScreen";
constexpr const char* TITLE_START = "Title/Button_Start";
// Frames the title takes to answer its tap before it is tried again.
constexpr int TITLE_FRAMES = 60;
// Frames between two looks at an advert that is being watched to its end.
constexpr int AD_WAIT_FRAMES = 30;
constexpr const char* SELL = "HUD/animSelling";
constexpr const char* GOLD_SAVE = "HUD/lab1GoldSave";
constexpr const char* SELL_WORTH = "HUD/animSelling/text_sellGold";
constexpr const char* SELL_COUNT = "HUD/animSelling/text_sellCount";
constexpr const char* FULL_WORD = "FULL";
// A cargo whose worth has not grown for this long is full.
constexpr double FULL_SECONDS = 3.0;
// Kept minerals held this many times over what the purchases ask for are plentiful.
constexpr double PLENTY = 2.0;
// Seconds between two sales made before the cargo is full.
constexpr double SALE_REST_SECONDS = 5.0;
// Seconds between two looks at the free stars (each button returns a minute after use).
constexpr double OFFER_SECONDS = 0.5;
// Seconds without a purchase after which the player tries another planet.
constexpr int MAX_ERRAND_LOOKS = 300;
constexpr int KIND_SHAKE_CUBE = 34;
constexpr int KIND_UFO = 9;
constexpr int KIND_FIRST_COUNTED = 8;
constexpr int KIND_LAST_COUNTED = 12;
constexpr double QUEST_TAPS_PER_SECOND = 2.0;

bool EndsWith(const std::string& path, std::string_view tail) {
    return std::string_view(path).ends_with(tail);
}

std::string_view LastName(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

} // namespace

Player::Player(const Profile& profile, std::uint64_t seed) : m_profile(profile), m_random(seed) {
    m_mineralPlanet.fill(-1);
    for (auto& seen : m_seenOnPlanet) {
        seen.fill(-1.0);
    }
    m_lookFrames = std::max(1, int(std::lround(profile.lookSeconds * FRAMES_PER_SECOND)));
}

void Player::Frame(const platform::Scene& scene, const GameData* data, platform::InputState& input,
                   double time, Progress& progress) {
    m_progress = &progress;
    // The player's sense of time passes only with the game open: a break is no wait.
    if (time > m_lastFrameTime && time - m_lastFrameTime <= MAX_FRAME_SECONDS) {
        m_clock += time - m_lastFrameTime;
    }
    m_lastFrameTime = time;
    if (!m_hand.IsBusy() && --m_framesToLook <= 0) {
        m_screen.Look(scene);
        const std::string before = m_doing;
        m_doing.clear();
        m_time = time;
        if (data) {
            Decide(*data, m_clock);
        } else if (TapShown(TITLE_START, TITLE_FRAMES)) {
            Doing("start from the title");
        }
        // Busy with a popup, a message or a purchase, the player looks again as soon as the
        // screen has answered; otherwise at its usual pace.
        const bool isBusy = m_errand != Errand::None || (!m_doing.empty() && m_doing != "tap the ground");
        m_framesToLook = isBusy ? 1 : m_lookFrames;
        if (m_doing.empty()) {
            m_doing = before;
        }
    }
    m_hand.Apply(input);
}

void Player::Leave(platform::InputState& input) {
    m_hand.Clear(input);
    m_errand = Errand::None;
    m_framesToLook = 0;
}

bool Player::TapShown(const std::string& path, int settleFrames) {
    const auto at = m_screen.Reachable(path);
    if (!at) {
        return false;
    }
    m_hand.Tap(*at);
    m_hand.Wait(settleFrames);
    Doing("tap " + path);
    if (path == SELL && m_progress) {
        m_progress->NoteSellTap(m_time);
        m_worthAtLastSell = m_lastSellWorth;
    }
    return true;
}

bool Player::TapWorld(const std::string& path) {
    // What flies over the field is hit where it is drawn, through the field's touch button.
    const auto at = m_screen.Centre(path);
    if (!at || !m_screen.Reaches(*at, GROUND)) {
        return false;
    }
    m_hand.Tap(*at);
    m_hand.Wait(2);
    Doing("tap " + path);
    return true;
}

bool Player::IsPopupOpen() const {
    return m_screen.IsShown("Popups/panel_Popup");
}

bool Player::CloseOpenPopup() {
    for (const Screen::Item* item : m_screen.Under("Popups/")) {
        if (item->isButton && EndsWith(item->path, "/Button_Close")) {
            return TapShown(item->path, SETTLE_FRAMES);
        }
    }
    // A popup without a close button of its own closes with the back key.
    m_hand.Key("Escape");
    m_hand.Wait(SETTLE_FRAMES);
    Doing("back key");
    return true;
}

void Player::Doing(std::string what) {
    m_doing = std::move(what);
    if (m_trace) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.2f ", m_time);
        *m_trace << stamp << m_doing << '\n';
    }
}

void Player::Decide(const GameData& data, double time) {
    // A trip for minerals lasts its time: the purchase it is for needs them all on that
    // planet, and another purchase made meanwhile does not end it.
    if (data.m_dUserGold < m_lastGold) {
        m_lastPurchaseTime = time;
    }
    m_lastGold = data.m_dUserGold;
    if (ClearCovers()) {
        return;
    }
    if (m_errand != Errand::None) {
        bool isGoing = false;
        switch (m_errand) {
        case Errand::Upgrades:
            isGoing = RunUpgrades(data);
            break;
        case Errand::Labs:
            isGoing = RunLabs(data);
            break;
        case Errand::Quests:
            isGoing = RunQuests();
            break;
        case Errand::Travel:
            isGoing = RunTravel(data);
            break;
        case Errand::Settings:
            isGoing = RunSettings();
            break;
        case Errand::Refinery:
            isGoing = RunRefinery(data);
            break;
        case Errand::None:
            break;
        }
        ++m_errandStep;
        if (isGoing && m_errandStep >= MAX_ERRAND_LOOKS) {
            // A popup that keeps the player busy this long is a wall; leave it and play on.
            CloseOpenPopup();
            isGoing = false;
        }
        if (!isGoing) {
            m_errand = Errand::None;
        }
        return;
    }
    if (IsPopupOpen()) {
        CloseOpenPopup();
        return;
    }
    // The gold saved while the game was closed waits on its button until it is collected.
    if (TapShown(GOLD_SAVE, SETTLE_FRAMES)) {
        Doing("collect the gold saved while away");
        return;
    }
    if (KeepMinerals() || Sell(data, time) || WorkGoals(data, time) ||
        (m_profile.isPlayingEvents && PlayEvents(time)) || StartErrand(time)) {
        return;
    }
    // A player who never taps for itself still taps when the board asks for touches, or for
    // what touches bring about (repairs, UFOs, heroes, rain).
    const double taps = m_profile.tapsPerSecond > 0.0                    ? m_profile.tapsPerSecond
                        : HasGoal(KIND_FIRST_COUNTED, KIND_LAST_COUNTED) ? QUEST_TAPS_PER_SECOND
                                                                         : 0.0;
    if (taps > 0.0 && time >= m_nextTapTime) {
        TapGround();
        m_nextTapTime = time + 1.0 / taps;
    }
}

bool Player::ClearCovers() {
    if (m_screen.IsShown("FullScreen/Panel_Ending") && m_progress) {
        m_progress->NoteEnding(m_time);
        isEndingSeen = true;
    }
    if (TapShown("FullScreen/Panel_Op", 2) ||
        TapShown("FullScreen/Panel_Ending/Button_EndingClose", SETTLE_FRAMES)) {
        return true;
    }
    // The outside services' views (an advert, the achievements) close by their own buttons.
    // An advert that pays a reward says so and is watched to its end; others are skipped.
    const std::string& adNote = m_screen.TextOf("ServiceViews/AdCard/note");
    const bool isRewardedAd = adNote.find_first_not_of(' ') != std::string::npos;
    for (const Screen::Item* item : m_screen.Under("ServiceViews/")) {
        if (item->isButton && (EndsWith(item->path, "/Button_Close") ||
                               (EndsWith(item->path, "/Button_Skip") && !isRewardedAd))) {
            return TapShown(item->path, SETTLE_FRAMES);
        }
    }
    if (isRewardedAd) {
        m_hand.Wait(AD_WAIT_FRAMES);
        Doing("watch the advert");
        return true;
    }
    for (const Screen::Item* item : m_screen.Under("Messages/")) {
        // Every message is answered by its own button, but the player never quits the game.
        if (item->isButton && !EndsWith(item->path, "/Button_ExitOK")) {
            return TapShown(item->path, SETTLE_FRAMES);
        }
    }
    for (const Screen::Item* item : m_screen.Under("Overlay/")) {
        if (item->isButton && EndsWith(item->path, "/Button_Next")) {
            return TapShown(item->path, SETTLE_FRAMES);
        }
    }
    return FollowTutorial();
}

bool Player::FollowTutorial() {
    // The steps that ask for something on the main screen, each named by its panel's text.
    struct Ask {
        int step;
        const char* button;
    };
    constexpr std::array<Ask, 3> ASKS{
        {{9, SELL}, {10, "HUD/MineralBar/mineralCell[0]/buttonLock[0]"}, {12, "HUD/Button_Tip"}}};
    for (const Ask& ask : ASKS) {
        if (m_screen.IsShown("Overlay/tutorialStep[" + std::to_string(ask.step) + "]") &&
            TapShown(ask.button, SETTLE_FRAMES)) {
            Doing("tutorial: tap " + std::string(ask.button));
            return true;
        }
    }
    return false;
}

bool Player::KeepMinerals() {
    for (int cell = 0; cell < GameData::MINERAL_CNT; ++cell) {
        const std::string at = MineralBarCell(cell);
        const bool isKept = m_screen.IsShown(at + "/mineralsRock[" + std::to_string(cell) + "]");
        // A delivery's mineral is kept even when the cargo is too full for the purchases' ones.
        const auto has = [cell](const std::vector<int>& cells) {
            return std::find(cells.begin(), cells.end(), cell) != cells.end();
        };
        const bool isWanted = GoalMineralReserve(cell) > 0.0 || (has(m_keptCells) && !has(m_releasedCells));
        if (isKept != isWanted && TapShown(at + "/buttonLock[" + std::to_string(cell) + "]", 2)) {
            Doing(std::string(isWanted ? "keep" : "release") + " mineral " + std::to_string(cell));
            return true;
        }
    }
    return false;
}

bool Player::Sell(const GameData& data, double time) {
    const double worth = Screen::ReadNumber(m_screen.TextOf(SELL_WORTH)).value_or(0.0);
    if (worth != m_lastSellWorth) {
        m_lastSellWorth = worth;
        m_worthSince = time;
    }
    // A tap that sold nothing (every mineral kept) is not repeated until the cargo changes;
    // a full cargo of kept minerals gathers nothing more, so those held in plenty (twice
    // what the purchases ask for) are let go (all of them when none is); the scarce stay.
    if (worth > 0.0 && worth == m_worthAtLastSell && time - m_worthSince >= FULL_SECONDS &&
        m_releasedCells.empty() && m_screen.TextOf(SELL_COUNT).find(FULL_WORD) != std::string::npos) {
        for (int cell : m_keptCells) {
            if (HeldMinerals(cell) >= PLENTY * m_keptCounts[std::size_t(cell)]) {
                m_releasedCells.push_back(cell);
            }
        }
        if (m_releasedCells.empty()) {
            m_releasedCells = m_keptCells;
        }
        m_worthAtLastSell = -1.0;
        Doing("let the plentiful kept minerals go: the cargo is full of them");
        return false;
    }
    if (worth <= 0.0 || worth == m_worthAtLastSell) {
        return false;
    }
    const bool isFull = time - m_worthSince >= FULL_SECONDS;
    // UFOs come only to a cargo at least half full: a quest that wants them waits for full.
    const bool isWorthIt = !HasGoal(KIND_UFO, KIND_UFO) && m_wantedGold && data.m_dUserGold < *m_wantedGold &&
                           data.m_dUserGold + worth >= *m_wantedGold &&
                           time - m_lastSellTime >= SALE_REST_SECONDS;
    if (!(isFull || isWorthIt) || !TapShown(SELL, SETTLE_FRAMES)) {
        return false;
    }
    // The count reads "units/capacity" (or the word for full, then the capacity) under its
    // caption.
    const std::string& count = m_screen.TextOf(SELL_COUNT);
    const std::string units = count.substr(count.find('\n') + 1);
    auto sold = Screen::ReadNumber(units.substr(0, units.find('/')));
    if (!sold) {
        sold = Screen::ReadNumber(units.substr(units.find('/') + 1));
    }
    if (sold && *sold > 0.0 && data.m_iPlanetKind >= 0 && data.m_iPlanetKind < GameData::PLANET_CNT) {
        m_unitWorth[std::size_t(data.m_iPlanetKind)] = worth / *sold;
    }
    m_worthSince = time;
    m_lastSellTime = time;
    if (isWorthIt) {
        // With the gold in hand, the shop is worth a look at once.
        m_nextUpgrades = std::min(m_nextUpgrades, time + 1.0);
    }
    Doing("sell the cargo");
    return true;
}

bool Player::PlayEvents(double time) {
    // A cube a quest wants opened by a shake is left for the shake.
    const bool isCubeForShake = HasGoal(KIND_SHAKE_CUBE, KIND_SHAKE_CUBE);
    for (const Screen::Item* item : m_screen.Under("HUD/EventsShip/")) {
        if (item->isButton && !(isCubeForShake && LastName(item->path).starts_with("animCube"))) {
            return TapShown(item->path, 2);
        }
    }
    if (TapWorld("World/UFO") || TapWorld("World/hero")) {
        return true;
    }
    // A skill whose icon shows its ready mark is used at once.
    for (const char* skill : {"Gold", "Auto", "Speed"}) {
        const std::string button = std::string("HUD/Skills/Button_Skill") + skill;
        if (m_screen.IsShown(button + "/imageIcon" + skill + "2") && TapShown(button, SETTLE_FRAMES)) {
            return true;
        }
    }
    return TakeFreeStars(time);
}

bool Player::TakeFreeStars(double time) {
    if (time < m_nextEvents) {
        return false;
    }
    m_nextEvents = time + OFFER_SECONDS;
    return TapShown("HUD/freeStar1", SETTLE_FRAMES) || TapShown("HUD/freeStar2", SETTLE_FRAMES);
}

bool Player::StartErrand(double time) {
    const auto start = [this](Errand errand, const char* button) {
        if (!TapShown(button, SETTLE_FRAMES)) {
            return false;
        }
        m_errand = errand;
        m_errandStep = 0;
        return true;
    };
    // After the ending the last quest keeps the board's mark on: the board is then read at
    // its usual pace.
    const bool isMarked = m_screen.IsShown("HUD/Menu/Button_Quest/questMark") && !isEndingSeen;
    if (m_profile.isTakingQuests && (isMarked || time >= m_nextQuests)) {
        m_nextQuests = time + 4.0 * m_profile.shopSeconds;
        m_scrolls = 0;
        if (start(Errand::Quests, "HUD/Menu/Button_Quest")) {
            return true;
        }
    }
    if (time >= m_nextUpgrades) {
        m_nextUpgrades = time + m_profile.shopSeconds;
        m_tab = 0;
        m_scrolls = 0;
        m_listPlace = {};
        m_tappedRow.clear();
        m_wantedGold.reset();
        m_wantedCells.clear();
        m_wantedCounts.fill(0.0);
        m_releasedCells.clear();
        m_shortMineralCost.reset();
        m_shortMineral = -1;
        m_shortCells.clear();
        m_refineryMineral = -1;
        m_refineryCost.reset();
        m_refineryQuest = -1;
        m_shortQuest = -1;
        if (start(Errand::Upgrades, "HUD/Button_UpgradeShip")) {
            return true;
        }
    }
    if ((m_profile.isBuyingLabs || GoalLab() >= 0) && time >= m_nextLabs) {
        m_nextLabs = time + 4.0 * m_profile.shopSeconds;
        m_labsSeen = 0;
        isLabPicked = false;
        // The lab a quest asks for is looked at first.
        if (GoalLab() >= 0) {
            m_lab = GoalLab();
        }
        if (start(Errand::Labs, "HUD/Menu/Button_Lab")) {
            return true;
        }
    }
    return false;
}

void Player::TapGround() {
    const Screen::Item* ground = m_screen.Find(GROUND);
    if (!ground) {
        return;
    }
    // Somewhere on the ground around the drill, clear of the buttons over the field.
    std::uniform_real_distribution<float> x(460.0f, 820.0f);
    std::uniform_real_distribution<float> y(380.0f, 500.0f);
    const platform::Vector2 at{x(m_random), y(m_random)};
    if (!m_screen.Reaches(at, GROUND)) {
        return;
    }
    m_hand.Tap(at);
    Doing("tap the ground");
}
