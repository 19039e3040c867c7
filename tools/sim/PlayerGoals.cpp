// What the player makes of the quest board: each row's description says what to do, and the
// player turns the unfinished quests into wishes the other decisions follow (a level to put
// in use, gold and minerals to keep, a planet to be on, a lab to buy, a count to raise).
#include <algorithm>
#include <array>
#include <charconv>

#include "Player.h"
#include "StarPolicy.h"
#include "game/data/TextManager.h"
#include "game/quests/QuestManager.h"
#include "platform/scene/RichText.h"

namespace {

constexpr int DESCRIPTION_FIRST = 601;
constexpr int KIND_FACTORY = 3;
constexpr int KIND_CARGO = 4;
constexpr int KIND_GOLD = 5;
constexpr int KIND_MINERAL = 6;
constexpr int KIND_DEPTH = 7;
constexpr int KIND_UFO = 9;
constexpr double UFO_GOLD = 100000.0;
constexpr int KIND_FIRST_LAB = 13;
// The lab that sells cannon shells for stars: bought for the quests that ask, never saved for.
constexpr int CHARGE_LAB_SHELLS = 14;
constexpr int KIND_LAST_LAB = 32;
constexpr int KIND_FIRST_SHAKE = 33;
constexpr int KIND_LAST_SHAKE = 35;
constexpr int KIND_SHAKE_CUBE = 34;
constexpr double CUBE_PATIENCE_SECONDS = 1800.0;
constexpr int KIND_FIRST_EVENT = 8;
constexpr int KIND_LAST_EVENT = 11;
// The factory and cargo tabs of the upgrade popup.
constexpr int FACTORY_LINE = 3;
constexpr int CARGO_LINE = 4;
// Seconds between two shakes asked for by the board.
constexpr double SHAKE_SECONDS = 2.0;
constexpr double TRAVEL_RETRY_SECONDS = 60.0;
// Seconds of play without a purchase after which the player goes to fetch minerals.
constexpr double STUCK_SECONDS = 600.0;
constexpr double REFINERY_SECONDS = 120.0;
// Another planet is played for its sales only when a unit there sold for this much more.
constexpr double PAYING_MARGIN = 1.5;
// Seconds of play without a finished quest after which the stars saved for a lab go on the
// minerals a quest's level lacks.
constexpr double QUEST_PATIENCE_SECONDS = 1800.0;
constexpr int SETTLE_FRAMES = 8;
// A lab is saved for once the gold held is at least this part of its price.
constexpr double LAB_SAVING_REACH = 2.0;
// Purchases this small beside the gold saved for go ahead all the same.
constexpr double CHEAP_PART = 0.1;
// The setting each shake quest needs: shake to touch, to open cubes, to sell.
constexpr std::array<int, 3> SHAKE_SETTINGS{5, 3, 4};
constexpr const char* SETTINGS = "Popups/popups[2]";

double NumberOf(const std::string& text) {
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::optional<int> Player::QuestOfDescription(const std::string& text) {
    if (m_questByText.empty() && TextManager::instance) {
        // The player reads the descriptions in the game's own words, as the board shows them
        // (without their mark-up); the same words always ask for the same thing.
        for (int q = GameData::QUEST_CNT - 1; q >= 0; --q) {
            m_questByText[platform::RichText::PlainText(
                TextManager::instance->GetTextValue(DESCRIPTION_FIRST + q))] = q;
        }
    }
    const auto found = m_questByText.find(text);
    return found == m_questByText.end() ? std::nullopt : std::optional<int>(found->second);
}

void Player::ReadQuestRow(const std::string& row, const std::string& slot) {
    const std::string grp = row + "/questGrp[" + slot + "]";
    const auto quest = QuestOfDescription(m_screen.TextOf(grp + ".textInfo"));
    if (!quest || !QuestManager::instance) {
        return;
    }
    const QuestManager& table = *QuestManager::instance;
    QuestGoal goal;
    goal.quest = *quest;
    goal.kind = int(NumberOf(table.GetTextValue(*quest, "value0")));
    goal.param = int(NumberOf(table.GetTextValue(*quest, "value1")));
    goal.target = NumberOf(table.GetTextValue(*quest, "value2"));
    for (int p = 0; p < GameData::PLANET_CNT; ++p) {
        if (m_screen.IsShown(grp + ".imagePlanet[" + std::to_string(p) + "]")) {
            goal.planet = p;
        }
    }
    const auto known = std::find_if(m_boardGoals.begin(), m_boardGoals.end(),
                                    [&goal](const QuestGoal& g) { return g.quest == goal.quest; });
    if (known == m_boardGoals.end()) {
        m_boardGoals.push_back(goal);
    }
}

bool Player::CanSpend(double cost, double gold, bool isForGoalLab) const {
    const double reserve = GoalGoldReserve(isForGoalLab);
    return cost <= gold && (gold - cost >= reserve || cost <= CHEAP_PART * reserve);
}

bool Player::HasGoal(int firstKind, int lastKind) const {
    return std::any_of(m_goals.begin(), m_goals.end(),
                       [&](const QuestGoal& g) { return g.kind >= firstKind && g.kind <= lastKind; });
}

int Player::GoalPlanet(const GameData& data) const {
    for (const QuestGoal& g : m_goals) {
        if (IsKnownLocked(g.planet)) {
            continue;
        }
        const std::size_t p = std::size_t(std::max(0, g.planet));
        if (g.kind == KIND_DEPTH && g.planet >= 0 && p < data.m_fKMeter.size() &&
            data.m_fKMeter[p] < g.target) {
            return g.planet;
        }
        const std::vector<int>& levels = g.kind == KIND_FACTORY ? data.m_iFactoryLv : data.m_iCargoLv;
        if ((g.kind == KIND_FACTORY || g.kind == KIND_CARGO) && g.planet >= 0 && p < levels.size() &&
            levels[p] != g.target) {
            return g.planet;
        }
        if (g.kind == KIND_MINERAL && g.param >= 0 && g.param < GameData::MINERAL_CNT) {
            const int source = MineralSource(g.param, {}, true, data.m_iPlanetKind);
            if (source >= 0) {
                return source;
            }
        }
    }
    return -1;
}

int Player::MineralSource(int mineral, const std::vector<int>& alongside, bool isWholeLoad,
                          int planetNow) const {
    const auto seenAlongside = [&](int planet) {
        return std::count_if(alongside.begin(), alongside.end(), [&](int other) {
            return m_seenOnPlanet[std::size_t(planet)][std::size_t(other)] >= 0.0;
        });
    };
    int source = -1;
    for (int p = 0; p < GameData::PLANET_CNT; ++p) {
        const double seen = m_seenOnPlanet[std::size_t(p)][std::size_t(mineral)];
        const bool isDryHere = p == planetNow && m_clock - std::max(seen, m_arrivalTime) >= SELDOM_SECONDS;
        if (seen < 0.0 || isDryHere || IsKnownLocked(p)) {
            continue;
        }
        const auto isBetter = [&] {
            const auto mine = seenAlongside(p), theirs = seenAlongside(source);
            const double share = m_shareOnPlanet[std::size_t(p)][std::size_t(mineral)];
            const double theirShare = m_shareOnPlanet[std::size_t(source)][std::size_t(mineral)];
            if (mine != theirs) {
                return mine > theirs;
            }
            return isWholeLoad && share != theirShare
                       ? share > theirShare
                       : seen > m_seenOnPlanet[std::size_t(source)][std::size_t(mineral)];
        };
        if (source < 0 || isBetter()) {
            source = p;
        }
    }
    return source;
}

bool Player::IsKnownLocked(int planet) const {
    return planet >= 0 && planet < GameData::PLANET_CNT && m_clock < m_lockedUntil[std::size_t(planet)];
}

int Player::ChosenPlanet(const GameData& data, double time) {
    if (time >= m_tripUntil) {
        m_tripPlanet = -1;
    }
    // A depth quest being drilled here is not left for minerals no quest's level lacks.
    const int goal = GoalPlanet(data);
    const bool isDrillingForQuest =
        goal == data.m_iPlanetKind && m_shortQuest < 0 &&
        std::any_of(m_goals.begin(), m_goals.end(), [&](const QuestGoal& g) {
            return g.kind == KIND_DEPTH && g.planet == goal && std::size_t(goal) < data.m_fKMeter.size() &&
                   data.m_fKMeter[std::size_t(goal)] < g.target;
        });
    if (time - m_lastPurchaseTime >= STUCK_SECONDS && !isDrillingForQuest) {
        // The trip has its time, then the quests have as long before the next one.
        m_tripUntil = time + STUCK_SECONDS;
        // Nothing bought for a long while: the minerals the next purchase lacks are fetched
        // where they were seen coming in; never seen, the next open planet up may have them.
        m_lastPurchaseTime = time + STUCK_SECONDS;
        const int seen =
            m_shortMineral >= 0 ? MineralSource(m_shortMineral, m_shortCells, false, data.m_iPlanetKind) : -1;
        // Never seen anywhere, and no refinery to sell it: the next open planet up may have it.
        m_tripPlanet = seen >= 0 ? seen : isRefineryOpen ? -1 : -2;
        Doing("fetch mineral " + std::to_string(m_shortMineral) + " on planet " +
              std::to_string(m_tripPlanet));
    }
    if (m_tripPlanet != -1) {
        return m_tripPlanet;
    }
    return goal != -1 ? goal : PayingPlanet(data.m_iPlanetKind);
}

int Player::PayingPlanet(int planetNow) const {
    int best = -1;
    for (int p = 0; p < GameData::PLANET_CNT; ++p) {
        const auto& worth = m_unitWorth[std::size_t(p)];
        if (worth && !IsKnownLocked(p) && (best < 0 || *worth > *m_unitWorth[std::size_t(best)])) {
            best = p;
        }
    }
    // A little more a unit is not worth the trip: the cargo there may be full of kept minerals.
    const bool isClearlyBetter = best >= 0 && planetNow >= 0 && planetNow < GameData::PLANET_CNT &&
                                 (!m_unitWorth[std::size_t(planetNow)] ||
                                  *m_unitWorth[std::size_t(best)] > PAYING_MARGIN * *m_unitWorth[std::size_t(planetNow)]);
    return isClearlyBetter ? best : -1;
}

std::optional<int> Player::GoalEquipLevel(int line, int planet) const {
    // The quest kinds of levels in use follow the lines' order; factory and cargo levels are
    // the planet's own.
    const bool isPlanetLine = line == FACTORY_LINE || line == CARGO_LINE;
    std::optional<int> level;
    for (const QuestGoal& g : m_goals) {
        if (g.kind == line && g.target >= 1 && (!isPlanetLine || g.planet == planet) &&
            (!level || g.target < *level)) {
            level = int(g.target);
        }
    }
    return level;
}

int Player::GoalEquipQuest(int line, int planet, int level) const {
    const bool isPlanetLine = line == FACTORY_LINE || line == CARGO_LINE;
    for (const QuestGoal& g : m_goals) {
        if (g.kind == line && g.target >= level && (!isPlanetLine || g.planet == planet)) {
            return g.quest;
        }
    }
    return -1;
}

double Player::GoalGoldReserve(bool isForGoalLab) const {
    double reserve = 0.0;
    for (const QuestGoal& g : m_goals) {
        if (g.kind == KIND_GOLD) {
            reserve = std::max(reserve, g.target);
        }
        // UFOs come only to a ship with gold in hand.
        if (g.kind == KIND_UFO) {
            reserve = std::max(reserve, UFO_GOLD);
        }
    }
    // A lab within reach is saved for; one far off does not hold up the upgrades.
    if (!isForGoalLab && GoalLab() >= 0 && m_goalLabPrice &&
        *m_goalLabPrice <= LAB_SAVING_REACH * m_lastGold) {
        reserve = std::max(reserve, *m_goalLabPrice);
    }
    return reserve;
}

double Player::GoalMineralReserve(int mineral) const {
    double reserve = 0.0;
    for (const QuestGoal& g : m_goals) {
        if (g.kind == KIND_MINERAL && g.param == mineral) {
            reserve = std::max(reserve, g.target);
        }
    }
    return reserve;
}

int Player::SavedStarLab(const GameData& data) const {
    if (!m_profile.isBuyingLabs || data.arLabState.empty()) {
        return -1;
    }
    const std::vector<int>& states = data.arLabState[0].state;
    // The lab the board asks for comes before a cheaper one it does not.
    const int goal = GoalLab();
    if (goal >= 0 && goal != CHARGE_LAB_SHELLS && std::size_t(goal) < states.size() &&
        m_labStarPrice[std::size_t(goal)] && states[std::size_t(goal)] == 0) {
        return goal;
    }
    int saved = -1;
    for (int lab = 0; lab < GameData::LAB_CNT && std::size_t(lab) < states.size(); ++lab) {
        const auto& price = m_labStarPrice[std::size_t(lab)];
        const bool isChargeLab = lab == CHARGE_LAB_SHELLS;
        if (price && !isChargeLab && states[std::size_t(lab)] == 0 &&
            (saved < 0 || *price < *m_labStarPrice[std::size_t(saved)])) {
            saved = lab;
        }
    }
    return saved;
}

double Player::StarsKept(const GameData& data) const {
    if (!m_profile.isBuyingLabs || data.arLabState.empty()) {
        return 0.0;
    }
    if (!m_profile.isPlayingEvents) {
        // Without the adverts taken as they come, the dearest labs are out of reach for long:
        // only the next one is saved for.
        const int lab = SavedStarLab(data);
        return lab < 0 ? 0.0 : *m_labStarPrice[std::size_t(lab)];
    }
    return StarPolicy::Kept(data.arLabState[0].state, m_labStarPrice, data.m_dUserStar);
}

bool Player::CanSpendStars(double price, const GameData& data) const {
    return StarPolicy::CanSpend(price, data.m_dUserStar, StarsKept(data));
}

bool Player::MayRefine(double price, const GameData& data) const {
    StarPolicy::RefineryWish wish;
    wish.price = price;
    wish.isForQuest = m_refineryQuest >= 0;
    wish.isImpatient = IsImpatient();
    wish.isNeverSeen = m_refineryMineral >= 0 && m_mineralPlanet[std::size_t(m_refineryMineral)] < 0;
    wish.questWait = m_clock - m_lastClaimTime;
    wish.isSavingForEveryLab = m_profile.isPlayingEvents;
    return StarPolicy::MayRefine(wish, data.m_dUserStar, StarsKept(data));
}

bool Player::IsImpatient() const {
    return m_clock - m_lastClaimTime >= QUEST_PATIENCE_SECONDS;
}

const Player::QuestGoal* Player::LabGoal() const {
    for (const QuestGoal& g : m_goals) {
        if (g.kind >= KIND_FIRST_LAB && g.kind <= KIND_LAST_LAB && g.quest != m_labQuestServed) {
            return &g;
        }
    }
    return nullptr;
}

int Player::GoalLab() const {
    const QuestGoal* goal = LabGoal();
    return goal ? goal->kind - KIND_FIRST_LAB : -1;
}

bool Player::WorkGoals(const GameData& data, double time) {
    // Which planet each mineral comes in on, from the bar's counts growing here; the bar
    // shows another planet's cargo after a planet change, and more of what the refinery sold.
    const bool isSamePlanet = m_heldPlanet == data.m_iPlanetKind;
    const bool isDrilled = isSamePlanet && !std::exchange(isRefined, false);
    if (!isSamePlanet) {
        m_arrivalTime = time;
        m_stayUnits.fill(0.0);
    }
    m_heldPlanet = data.m_iPlanetKind;
    const bool isOnPlanet = data.m_iPlanetKind >= 0 && data.m_iPlanetKind < GameData::PLANET_CNT;
    for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
        const double held = HeldMinerals(m);
        if (isDrilled && held > m_lastHeld[std::size_t(m)] && isOnPlanet) {
            m_mineralPlanet[std::size_t(m)] = data.m_iPlanetKind;
            m_mineralSeenTime[std::size_t(m)] = time;
            m_seenOnPlanet[std::size_t(data.m_iPlanetKind)][std::size_t(m)] = time;
            m_stayUnits[std::size_t(m)] += held - m_lastHeld[std::size_t(m)];
        }
        m_lastHeld[std::size_t(m)] = held;
    }
    // What comes in changes with the depth: the latest stay on a planet tells what it gives now.
    double stayTotal = 0.0;
    for (double units : m_stayUnits) {
        stayTotal += units;
    }
    if (isOnPlanet && stayTotal > 0.0) {
        for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
            m_shareOnPlanet[std::size_t(data.m_iPlanetKind)][std::size_t(m)] =
                m_stayUnits[std::size_t(m)] / stayTotal;
        }
    }
    // A shake does what the settings let it: the one a quest asks for is turned on first.
    for (const QuestGoal& g : m_goals) {
        if (g.kind < KIND_FIRST_SHAKE || g.kind > KIND_LAST_SHAKE) {
            continue;
        }
        const int setting = SHAKE_SETTINGS[std::size_t(g.kind - KIND_FIRST_SHAKE)];
        if (!isSettingOn[std::size_t(setting)] && TapShown("HUD/Button_Setup", SETTLE_FRAMES)) {
            m_setting = setting;
            m_errand = Errand::Settings;
            m_errandStep = 0;
            return true;
        }
    }
    // Cubes come seldom in one sitting, and again soon after the game is opened afresh: a
    // player long kept waiting for one closes the game and opens it again.
    for (const Screen::Item* item : m_screen.Under("HUD/EventsShip/")) {
        m_lastCubeTime = item->path.find("/animCube[") != std::string::npos ? time : m_lastCubeTime;
    }
    if (HasGoal(KIND_SHAKE_CUBE, KIND_SHAKE_CUBE) && time - m_lastCubeTime >= CUBE_PATIENCE_SECONDS) {
        m_lastCubeTime = time;
        isRestarting = true;
        Doing("close the game to open it again");
        return true;
    }
    if (HasGoal(KIND_FIRST_SHAKE, KIND_LAST_SHAKE) && time >= m_nextShake) {
        m_nextShake = time + SHAKE_SECONDS;
        m_hand.Shake();
        m_hand.Wait(2);
        Doing("shake the device");
        return true;
    }
    if (!m_profile.isPlayingEvents && HasGoal(KIND_FIRST_EVENT, KIND_LAST_EVENT) && PlayEvents(time)) {
        return true;
    }
    // Most labs cost stars, and so do the rare minerals a quest's level may lack: a player who
    // plays no events still takes the free ones for them.
    if (!m_profile.isPlayingEvents && (GoalLab() >= 0 || m_refineryQuest >= 0) && TakeFreeStars(time)) {
        return true;
    }
    // A mineral that comes in seldom or never is bought with stars in the refinery, unless
    // the stars are wanted for a lab the board asks for or saved for the next one.
    if (isRefineryOpen && m_refineryMineral >= 0 && GoalLab() < 0 && data.m_dUserStar > 0.0 &&
        MayRefine(0.0, data) && time >= m_nextRefinery && TapShown("HUD/Menu/Button_Quest", SETTLE_FRAMES)) {
        m_nextRefinery = time + REFINERY_SECONDS;
        isRefined = true;
        isLabPicked = false;
        m_errand = Errand::Refinery;
        m_errandStep = 0;
        return true;
    }
    const int planet = ChosenPlanet(data, time);
    if (planet != -1 && planet != data.m_iPlanetKind && time >= m_nextTravel) {
        m_nextTravel = time + TRAVEL_RETRY_SECONDS;
        m_wantedPlanet = planet;
        if (TapShown("HUD/Menu/Button_PlanetMove", SETTLE_FRAMES)) {
            m_errand = Errand::Travel;
            m_errandStep = 0;
            return true;
        }
    }
    return false;
}

bool Player::RunSettings() {
    if (!m_screen.IsShown(SETTINGS)) {
        return m_errandStep < 4;
    }
    const std::string row = std::string(SETTINGS) + "/Button_Setting[" + std::to_string(m_setting) + "]";
    const std::string check = row + "/checkBox/gameSettingCheckIcon[" + std::to_string(m_setting) + "]";
    if (m_screen.IsShown(check) || m_errandStep > 8) {
        isSettingOn[std::size_t(m_setting)] = m_screen.IsShown(check);
        CloseOpenPopup();
        return false;
    }
    if (m_errandStep % 4 == 0) {
        TapShown(row, SETTLE_FRAMES);
        Doing("turn on setting " + std::to_string(m_setting));
    }
    return true;
}
