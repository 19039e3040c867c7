#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/state/GameData.h"

// How a player who means to buy every lab treats its stars: what it keeps for the labs to come,
// and when the refinery may have some of them. The adverts pay about as many stars as the labs
// ask for in the time the quests take, so little may go elsewhere.
namespace StarPolicy {

// The star price each lab showed when last looked at (none: never seen, or priced in gold).
using LabPrices = std::array<std::optional<double>, GameData::LAB_CNT>;

// Quests standing still this long make a player spend the stars kept for the labs on minerals
// that do come in, only too slowly. Well under an hour: a player waits no longer than that for
// the next quest, and the refinery's minerals still have to be fetched and the level bought.
constexpr double STUCK_SECONDS = 2400.0;

// The stars kept for the labs to come: all those held while a lab is locked (what it costs is
// not shown yet, and the locked ones are the dearest), else the prices of the open star labs
// never bought (the shell lab aside: its shells are bought only when a quest asks).
double Kept(const std::vector<int>& labStates, const LabPrices& prices, double held);

// Something of that price besides a lab may be bought with the stars held (price 0: anything).
bool CanSpend(double price, double held, double kept);

// A refinery purchase the player considers.
struct RefineryWish {
    double price = 0.0;
    // The level the mineral is for is one a quest on the board works towards.
    bool isForQuest = false;
    // No quest has been finished for long.
    bool isImpatient = false;
    // The mineral was never seen coming in on any planet: the refinery is its only source.
    bool isNeverSeen = false;
    // Seconds of play since a quest's reward was last taken.
    double questWait = 0.0;
    // The player takes every free star as it comes and means to buy every lab with them; one who
    // does not keeps stars only for the next lab and lets an impatient wish have the rest.
    bool isSavingForEveryLab = true;
};

// The stars kept for the labs go on the refinery only for what a quest's level lacks, once the
// player is impatient, and then, for a player saving for every lab, only for a mineral that never
// came in or once the quests have been stuck for long; the stars beyond them may go on anything.
bool MayRefine(const RefineryWish& wish, double held, double kept);

} // namespace StarPolicy
