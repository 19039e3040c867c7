#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Hand.h"
#include "Profile.h"
#include "Screen.h"

#include "game/state/GameData.h"

class Progress;
namespace platform {
class InputState;
class Scene;
} // namespace platform

// A player at the screen: every few frames looks at what is shown, decides and acts through
// the input only (taps on what it sees, the wheel over lists, keys). It reads the record for
// what a player knows without looking (its gold, the planet it is on) and never writes it.
class Player {
public:
    Player(const Profile& profile, std::uint64_t seed);

    // Before each frame of the game: looks when it is time to, then feeds this frame's input.
    // Without a record (the title, a scene loading) the player only taps its way on.
    void Frame(const platform::Scene& scene, const GameData* data, platform::InputState& input, double time,
               Progress& progress);
    // The program closes: the finger is lifted and every errand forgotten.
    void Leave(platform::InputState& input);

    // Writes every action, with its time, to `out` (none: no trace).
    void SetTrace(std::ostream* out) { m_trace = out; }
    // The player has closed the game to open it again at once (what a session resets may
    // help); taking the wish clears it.
    bool IsRestarting() const { return isRestarting; }
    bool TakeRestart() { return std::exchange(isRestarting, false); }
    // The last thing the player was trying to do, for the stall report.
    const std::string& Doing() const { return m_doing; }
    // The quest board has shown rows of quests at least once.
    bool IsQuestBoardSeen() const { return isQuestBoardSeen; }
    // The lab popup has shown its list of labs at least once.
    bool IsLabListSeen() const { return isLabListSeen; }

private:
    // The errands that take several looks, each in a popup of its own.
    enum class Errand { None, Upgrades, Labs, Quests, Travel, Settings, Refinery };

    // What a quest on the board asks for, as its description says: the kind of task, its
    // parameter (a mineral kind or a planet), its target, and the planet its badge shows.
    struct QuestGoal {
        int quest = 0;
        int kind = 0;
        int param = 0;
        double target = 0.0;
        int planet = -1;
    };

    void Decide(const GameData& data, double time);
    // Covers over the game that must go first: the opening, the tutorial, messages.
    bool ClearCovers();
    // Does what the tutorial's panel asks for when it has no button of its own.
    bool FollowTutorial();
    bool PlayEvents(double time);
    // Takes the free stars on offer, now and then.
    bool TakeFreeStars(double time);
    bool Sell(const GameData& data, double time);
    bool StartErrand(double time);
    void TapGround();

    // One look's work inside the errand's popup; false when the errand is over.
    bool RunUpgrades(const GameData& data);
    bool RunLabs(const GameData& data);
    bool RunQuests();
    bool RunTravel(const GameData& data);
    // Taps the open popup's close button; false when none is shown.
    bool CloseOpenPopup();
    bool TapShown(const std::string& path, int settleFrames = 0);
    // Taps a shown object of the world (the UFO, the hero) where it is drawn.
    bool TapWorld(const std::string& path);
    // The minerals kept out of the sales are the ones the next purchase needs: one lock
    // turned a look until the bar shows that.
    bool KeepMinerals();
    // The mineral bar's cell showing that mineral picture; -1 when none does.
    int MineralCell(const std::string& sprite) const;
    double HeldMinerals(int cell) const;
    static std::string MineralBarCell(int cell);
    bool IsPopupOpen() const;

    // The board's rows read so far on this visit; a row's description names its quest.
    void ReadQuestRow(const std::string& row, const std::string& slot);
    std::optional<int> QuestOfDescription(const std::string& text);
    // The planet the lowest quest that needs one is played on; -1 for none.
    int GoalPlanet(const GameData& data) const;
    // The planet a mineral is fetched from: of those it was seen coming in on, the one where
    // most of `alongside` (the other minerals the same purchase lacks) were seen too, then, for
    // a delivery (`isWholeLoad`: many of one kind in one cargo), the one where it made the most
    // of what came in, then the one it was last seen on; never the planet the player stands on
    // when it has stopped coming in there; -1 for none.
    int MineralSource(int mineral, const std::vector<int>& alongside, bool isWholeLoad, int planetNow) const;
    // The planet to be on: the one a trip for minerals goes to, else the quests' one.
    int ChosenPlanet(const GameData& data, double time);
    bool IsKnownLocked(int planet) const;
    // The level of a line a quest wants in use, the lowest if several do (factory and cargo:
    // on this planet).
    std::optional<int> GoalEquipLevel(int line, int planet) const;
    // The lowest quest on the board that needs that level of a line bought; -1 for none.
    int GoalEquipQuest(int line, int planet, int level) const;
    // No quest has been finished for long: stars saved for a lab may go on what a quest's
    // level lacks, and on minerals that do come in, but too slowly.
    bool IsImpatient() const;
    // Gold kept for a delivery of gold, for UFOs to come and, but for the lab itself, for the
    // lab the board asks for.
    double GoalGoldReserve(bool isForGoalLab) const;
    // The gold can go on a purchase of that cost: small ones always, others only when the
    // gold kept stays.
    bool CanSpend(double cost, double gold, bool isForGoalLab) const;
    // Units of each mineral kind kept out of the sales for the deliveries on the board (the
    // purchases may still use them: a small cargo would never hold both).
    double GoalMineralReserve(int mineral) const;
    // The lowest lab quest not yet served, and the lab it names (-1 for none).
    const QuestGoal* LabGoal() const;
    int GoalLab() const;
    bool HasGoal(int firstKind, int lastKind) const;
    bool WorkGoals(const GameData& data, double time);
    // The lab whose stars are saved for: the cheapest lab priced in stars that is open and was
    // never bought (charge labs aside); -1 when none is, or the player buys no labs.
    int SavedStarLab(const GameData& data) const;
    // The stars kept for the labs to come, out of reach of repeat purchases and of the refinery:
    // for a player who plays the events, for every lab (see StarPolicy), else for the next one.
    double StarsKept(const GameData& data) const;
    // Stars can go on something of that price other than a lab not yet bought (price 0: on
    // anything at all).
    bool CanSpendStars(double price, const GameData& data) const;
    // Stars can go on a refinery purchase of that price, for the mineral `m_refineryMineral`.
    bool MayRefine(double price, const GameData& data) const;
    // Turns on the setting `m_setting` in the settings popup.
    bool RunSettings();
    // Buys the mineral `m_refineryMineral` with stars in the refinery, reached from the board.
    bool RunRefinery(const GameData& data);

    // Notes what the player does now.
    void Doing(std::string what);

    Profile m_profile;
    std::ostream* m_trace = nullptr;
    Progress* m_progress = nullptr;
    // The game time of the current look, and the seconds the game has been open so far: the
    // player's waits and patience count the latter.
    double m_time = 0.0;
    double m_clock = 0.0;
    double m_lastFrameTime = 0.0;
    std::mt19937_64 m_random;
    Screen m_screen;
    Hand m_hand;
    std::string m_doing;
    int m_lookFrames = 1;
    int m_framesToLook = 0;
    double m_nextTapTime = 0.0;

    Errand m_errand = Errand::None;
    int m_errandStep = 0;
    double m_nextUpgrades = 0.0;
    double m_nextLabs = 0.0;
    double m_nextQuests = 0.0;
    double m_nextEvents = 0.0;
    // A mineral not seen coming in for this long comes too seldom to wait for.
    static constexpr double SELDOM_SECONDS = 1800.0;
    // Gold the cheapest wanted purchase costs; none until the shop has been seen.
    std::optional<double> m_wantedGold;
    // The mineral cells of the purchases saved for, while the shop is read and after, and the
    // most units of each that one of them asks for; those let go while a cargo full of them
    // is sold, until the next visit to the shop.
    std::vector<int> m_wantedCells;
    std::vector<int> m_keptCells;
    std::array<double, GameData::MINERAL_CNT> m_wantedCounts{};
    std::array<double, GameData::MINERAL_CNT> m_keptCounts{};
    std::vector<int> m_releasedCells;
    // The sale's worth at the last look and since when it has not changed: a cargo that stops
    // filling is full.
    double m_lastSellWorth = 0.0;
    double m_worthSince = 0.0;
    double m_worthAtLastSell = -1.0;
    double m_lastSellTime = -1e9;
    // The shop tab being read, and the wheel turns spent on it.
    int m_tab = 0;
    int m_scrolls = 0;
    std::string m_tappedRow;
    // Where the tab's list stood at the last turn of the wheel (the first row read, and how high
    // on the screen) and which way it turned: a list that did not move is at its end that way.
    // A list read down to its bottom with nothing to buy, its last level locked under bought
    // ones, is read back up: the last level waits for every other, so one lies open above.
    struct ListPlace {
        std::string firstRow;
        float y = 0.0f;
        float notches = 0.0f;
        bool isReadingUp = false;
    };
    ListPlace m_listPlace;
    int m_lab = 0;
    int m_labsSeen = 0;
    bool isLabPicked = false;
    bool isQuestBoardSeen = false;
    // The ending has shown: the last quest's reward is taken.
    bool isEndingSeen = false;
    bool isLabListSeen = false;
    int m_wantedPlanet = -1;
    // The unfinished quests on the board at the last visit, in quest order, and those read on
    // the visit under way.
    std::vector<QuestGoal> m_goals;
    std::vector<QuestGoal> m_boardGoals;
    std::unordered_map<std::string, int> m_questByText;
    int m_lastBoardSlot = -1;
    // The price of the lab a quest asks for, once read in the lab popup.
    std::optional<double> m_goalLabPrice;
    // The quest a set of charges was last bought for: one set is all it asks.
    int m_labQuestServed = -1;
    // The planet each mineral kind was last seen coming in on, and when.
    std::array<int, GameData::MINERAL_CNT> m_mineralPlanet{};
    std::array<double, GameData::MINERAL_CNT> m_lastHeld{};
    std::array<double, GameData::MINERAL_CNT> m_mineralSeenTime{};
    // When each mineral was last seen coming in on each planet (below zero: never), and when
    // the player came to the planet it stands on.
    std::array<std::array<double, GameData::MINERAL_CNT>, GameData::PLANET_CNT> m_seenOnPlanet{};
    double m_arrivalTime = 0.0;
    // The share of the units that came in on each planet's latest stay that was each mineral,
    // and the units of each that have come in on this stay.
    std::array<std::array<double, GameData::MINERAL_CNT>, GameData::PLANET_CNT> m_shareOnPlanet{};
    std::array<double, GameData::MINERAL_CNT> m_stayUnits{};
    // Minerals bought in the refinery since the bar was last read: they did not come in.
    bool isRefined = false;
    int m_heldPlanet = -1;
    // The gold a unit of cargo sold for at the last sale on each planet (none: never sold
    // there): with nothing on the board wanting a planet, the best-paying one is played.
    std::array<std::optional<double>, GameData::PLANET_CNT> m_unitWorth{};
    // The best-paying planet known, if it pays clearly more than this one; -1 for none.
    int PayingPlanet(int planetNow) const;
    double m_nextTravel = 0.0;
    // The planet visited for the minerals the next purchase lacks (-2: the next open planet
    // up), until a purchase is made or its time is up; the mineral the cheapest purchase short of minerals
    // lacks, and its price; when each planet was seen locked.
    int m_tripPlanet = -1;
    double m_tripUntil = 0.0;
    int m_shortMineral = -1;
    std::vector<int> m_shortCells;
    std::optional<double> m_shortMineralCost;
    std::array<double, GameData::PLANET_CNT> m_lockedUntil{};
    double m_nextShake = 0.0;
    bool isRestarting = false;
    // When a cube was last seen, for a quest that wants one opened.
    double m_lastCubeTime = 0.0;
    // The settings seen turned on, and the one being turned on.
    std::array<bool, 6> isSettingOn{};
    int m_setting = 0;
    // The refinery's button was on the board at the last visit; the mineral a purchase lacks
    // that was never seen coming in, bought there.
    bool isRefineryOpen = false;
    int m_refineryMineral = -1;
    // The units of it the level asks for and the level's price.
    double m_refineryCount = 0.0;
    std::optional<double> m_refineryCost;
    // The lowest quest on the board that the refinery's level, and the level short of the
    // mineral fetched, work towards (-1: none); stars saved for a lab may go on the former.
    int m_refineryQuest = -1;
    int m_shortQuest = -1;
    // The star price each lab showed at the last visit to the lab list.
    std::array<std::optional<double>, GameData::LAB_CNT> m_labStarPrice{};
    double m_nextRefinery = 0.0;
    double m_lastPurchaseTime = 0.0;
    // When a quest's reward was last taken.
    double m_lastClaimTime = 0.0;
    double m_lastGold = 0.0;
};
