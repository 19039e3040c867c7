/*
 * Maps a quest index to one of five planets, separately for factory, cargo and depth quests. The
 * lists are written per planet for reading, then ByQuest turns each family into a table indexed by
 * quest while compiling. A lookup is then a range check and one array read through PlanetOf.
 */
#include "game/quests/QuestPlanets.h"

#include <array>
#include <span>

namespace {

using PlanetList = std::span<const int>;

// The planet is the position of a list within its family: quest 68 stands in FACTORY_2, so its
// factory planet is 2. The order of the lists in FACTORY, CARGO and DEPTH therefore matters, while
// the order inside a list does not.
constexpr int FACTORY_0[] = {25, 62, 89, 154, 179};
constexpr int FACTORY_1[] = {27, 70, 136, 157, 177};
constexpr int FACTORY_2[] = {31, 68, 111, 158, 188};
constexpr int FACTORY_3[] = {39, 99, 115, 197, 216};
constexpr int FACTORY_4[] = {48, 92, 147, 172, 234};
constexpr std::array<PlanetList, 5> FACTORY{FACTORY_0, FACTORY_1, FACTORY_2, FACTORY_3, FACTORY_4};

constexpr int CARGO_0[] = {14, 73, 112, 116, 176};
constexpr int CARGO_1[] = {60, 83, 133, 162, 233};
constexpr int CARGO_2[] = {35, 102, 114, 144, 193};
constexpr int CARGO_3[] = {53, 91, 121, 192, 228};
constexpr int CARGO_4[] = {57, 94, 199, 214, 241};
constexpr std::array<PlanetList, 5> CARGO{CARGO_0, CARGO_1, CARGO_2, CARGO_3, CARGO_4};

constexpr int DEPTH_0[] = {0, 40, 67, 107, 122, 135, 164, 195, 226};
constexpr int DEPTH_1[] = {8, 38, 100, 123, 145, 152, 198, 222};
constexpr int DEPTH_2[] = {19, 88, 131, 163, 206, 220, 231};
constexpr int DEPTH_3[] = {32, 66, 128, 142, 170, 208, 242};
constexpr int DEPTH_4[] = {45, 77, 120, 126, 138, 173, 204, 244};
constexpr std::array<PlanetList, 5> DEPTH{DEPTH_0, DEPTH_1, DEPTH_2, DEPTH_3, DEPTH_4};

// Planet by quest index, worked out once from the lists: the per-frame checks look it up.
constexpr int QUEST_CNT = 246;
using PlanetByQuest = std::array<signed char, QUEST_CNT>;

// Runs at compile time, so a listed index of 246 or more stops the build instead of writing past
// the table. An index listed twice in one family would keep the later planet.
constexpr PlanetByQuest ByQuest(const std::array<PlanetList, 5>& lists) {
    PlanetByQuest out{};
    // Without this the unlisted quests would hold 0, which is a real planet.
    out.fill(static_cast<signed char>(QuestPlanets::NONE));
    for (size_t p = 0; p < lists.size(); ++p) {
        for (const int q : lists[p]) {
            out[size_t(q)] = static_cast<signed char>(p);
        }
    }
    return out;
}

constexpr PlanetByQuest FACTORY_BY_QUEST = ByQuest(FACTORY);
constexpr PlanetByQuest CARGO_BY_QUEST = ByQuest(CARGO);
constexpr PlanetByQuest DEPTH_BY_QUEST = ByQuest(DEPTH);

int PlanetOf(const PlanetByQuest& planets, int questIdx) {
    return questIdx >= 0 && questIdx < QUEST_CNT ? planets[size_t(questIdx)] : QuestPlanets::NONE;
}

} // namespace

int QuestPlanets::Factory(int questIdx) {
    return PlanetOf(FACTORY_BY_QUEST, questIdx);
}

int QuestPlanets::Cargo(int questIdx) {
    return PlanetOf(CARGO_BY_QUEST, questIdx);
}

int QuestPlanets::Depth(int questIdx) {
    return PlanetOf(DEPTH_BY_QUEST, questIdx);
}

// The factory list is asked first, then the cargo list: quest 60 is in no factory list but in
// CARGO_1, so its badge is 1. Depth is not consulted, so quest 8 gets badge 0 although its depth
// planet is 1.
int QuestPlanets::Badge(int questIdx) {
    const int factory = Factory(questIdx);
    if (factory != NONE) {
        return factory;
    }
    const int cargo = Cargo(questIdx);
    return cargo != NONE ? cargo : 0;
}
