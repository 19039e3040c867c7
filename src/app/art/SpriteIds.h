#pragma once

#include <string>

#include "game/state/GameData.h"

// The ids of every procedurally drawn picture. Scene builders give an element one of
// these; ArtBook registers a drawer for each, so an id missing here draws as a plain box.
namespace SpriteIds {

// Each planet's backdrop, in planet order (Stone, Darkiron, Dryope, Gaia, Hellawillis).
inline std::string Sky(int planet) {
    return "light/" + std::to_string(planet);
}
inline std::string Ground(int planet) {
    return "scroll/" + std::to_string(planet);
}
inline std::string Shadow(int planet) {
    return "shadow/" + std::to_string(planet);
}
inline std::string Planet(int planet) {
    return "planet/" + std::to_string(planet);
}
// Each planet's backdrop layers over the ground, scrolling slower (deep veins) and faster
// (rocks near the front) than it while drilling.
inline std::string Deep(int planet) {
    return "deep/" + std::to_string(planet);
}
inline std::string Rocks(int planet) {
    return "rocks/" + std::to_string(planet);
}
// The planet-change warp and the dark frame behind a planet in the move popup.
constexpr const char* WARP = "warp";
constexpr const char* SPACE_BACK = "space/back";
// The shaft the drill cuts into the ground.
constexpr const char* DIGBOX = "digbox";

// Parts that change with their level: LevelLook turns the base id into "<base>/<n>" for
// the animator's heaviest layer n, so level n shows as layer n.
constexpr const char* STATION = "station";
constexpr const char* ENGINE = "engine";
constexpr const char* POWER = "power";
constexpr const char* PIPE = "pipe";
constexpr const char* DRILL = "drill";
constexpr const char* STONE = "stone";
constexpr const char* FACTORY = "factory";
constexpr const char* CARGO = "cargo";
inline std::string Level(const std::string& base, int level) {
    return base + "/" + std::to_string(level);
}
// The highest level (animation layer) each part has a drawing for: the ship's lines, the
// factory and depot, and the stone (one layer per planet).
constexpr int LINE_LEVELS = 20;
constexpr int FC_LEVELS = 35;
constexpr int PLANET_CNT = GameData::PLANET_CNT;

// The 18 minerals, each with its own colour and outline.
constexpr int MINERAL_CNT = GameData::MINERAL_CNT;
inline std::string Mineral(int mineral) {
    return "mineral/" + std::to_string(mineral);
}

// Icons.
constexpr const char* GOLD = "icon/gold";
constexpr const char* STAR = "icon/star";
constexpr const char* CUBE_ICON = "icon/cube";
constexpr const char* LOCK = "icon/lock";
constexpr const char* SHIP = "icon/ship";
constexpr const char* CHECK = "icon/check";
constexpr const char* NOTICE = "icon/notice";
constexpr const char* SETTINGS = "icon/settings";

// Random events.
constexpr const char* RAIN = "rain";
constexpr const char* UFO = "event/ufo";
// The UFO shot down, shown while it falls.
constexpr const char* UFO_WRECK = "event/ufo-wreck";
constexpr const char* HERO = "event/hero";
constexpr const char* CUBE = "event/cube";
constexpr const char* REPAIR = "event/repair";
constexpr const char* CANNON = "event/cannon";
constexpr const char* SHELL = "event/shell";
constexpr const char* TOUCH = "event/touch";

// The research labs: each lab's picture, the list button in its three looks (locked,
// buyable, complete), the frame round the chosen one, and the gold save's vault.
constexpr int LAB_CNT = 20;
inline std::string Lab(int lab) {
    return "lab/" + std::to_string(lab);
}
// A locked lab's shade and lock, named after its lab.
inline std::string LabLocked(int lab) {
    return "lab/locked/" + std::to_string(lab);
}
constexpr const char* LAB_BTN_ROCK = "lab/btn/rock";
constexpr const char* LAB_BTN_OPEN = "lab/btn/open";
constexpr const char* LAB_BTN_COMPLETE = "lab/btn/complete";
constexpr const char* LAB_SELECT = "lab/select";
constexpr const char* GOLD_SAVE = "lab/goldsave";
// The quest board: the reward emblem, the reward label (0 Korean, 1 other languages), the
// final quest's crown, the depth quests' icon and the star refinery's flask.
constexpr const char* QUEST_EMBLEM = "quest/emblem";
inline std::string QuestReward(int langKind) {
    return "quest/reward/" + std::to_string(langKind);
}
constexpr const char* QUEST_FINAL = "quest/final";
constexpr const char* QUEST_DEPTH = "quest/depth";
constexpr const char* REFINERY = "icon/refinery";
// A research flask: the lab a quest opens.
constexpr const char* QUEST_LAB = "quest/lab";

// Interface frames, drawn light so the image colour tints them.
constexpr const char* BUTTON = "ui/button";
constexpr const char* POPUP = "ui/popup";
constexpr const char* PANEL = "ui/panel";
constexpr const char* TAB = "ui/tab";
// The bar under a popup's title (tinted), the round "something to buy" badge, the plate
// under a level label, and the soft dot that effects' particles are made of.
constexpr const char* TITLE_BAR = "ui/titlebar";
constexpr const char* BADGE = "ui/badge";
constexpr const char* LEVEL_PLATE = "ui/levelplate";
constexpr const char* SPARK = "fx/spark";

// Skills: the icons of the three timed skills and the one-touch skill, the ready mark.
constexpr const char* SKILL_DRILL = "skill/drill";
constexpr const char* SKILL_AUTO = "skill/auto";
constexpr const char* SKILL_CARGO = "skill/cargo";
constexpr const char* SKILL_ONE_TOUCH = "skill/onetouch";
constexpr const char* SKILL_READY = "skill/ready";
// The backdrop of the game's own advert cards.
constexpr const char* AD_CARD = "ad/card";

} // namespace SpriteIds
