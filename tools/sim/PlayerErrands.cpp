// The errands the player runs inside the popups: the upgrade shop, the labs, the quest board
// and the planet station. Each call is one look's work.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "Player.h"
#include "game/quests/QuestManager.h"
#include "game/state/GameData.h"

namespace {

constexpr int SETTLE_FRAMES = 8;
// Looks a popup may take to open before the errand gives up on it.
constexpr int OPEN_LOOKS = 4;
// Wheel turns spent reading one list before moving on.
constexpr int MAX_SCROLLS = 16;
// Wheel turns back up from a list's bottom: enough for the longest list.
constexpr int MAX_SCROLLS_UP = 20;
constexpr int MAX_BOARD_SCROLLS = 12;
constexpr double LOCK_RECHECK_SECONDS = 600.0;
// Seconds the station takes to move to another planet and park there.
constexpr double TRIP_SECONDS = 3.0;
// Looks the refinery errand may take: a few batches a visit.
constexpr int MAX_REFINERY_LOOKS = 12;
// Frames the reward of a claimed quest takes to fly home.
constexpr int REWARD_FRAMES = 100;
constexpr int LAB_CNT = GameData::LAB_CNT;
// The labs that sell sets of charges (repair kits, cannon shells) rather than research.
constexpr std::array<int, 2> CHARGE_LABS{13, 14};

constexpr const char* UPGRADES = "Popups/popups[1]";
constexpr const char* PLANETS = "Popups/popups[0]";
constexpr const char* LABS = "Popups/popups[3]";
constexpr const char* QUESTS = "Popups/popups[4]";
constexpr const char* REFINERY_BUTTON = "Popups/popups[4]/starRerineryBtn";
constexpr const char* REFINERY = "Popups/popups[5]/refinery";
constexpr std::array<const char*, 5> TABS{"Drill", "Power", "Engine", "Factory", "Cargo"};

std::string Parent(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

std::string LastName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// "Drill_12" for the tab "Drill": the buy button of a shop row.
bool IsRowButton(const std::string& name, std::string_view tab) {
    if (!std::string_view(name).starts_with(tab) || name.size() <= tab.size() + 1 ||
        name[tab.size()] != '_') {
        return false;
    }
    return std::all_of(name.begin() + long(tab.size()) + 1, name.end(),
                       [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
}

// The level of the shop row whose lock reason "drill[11].textOpenInfo" is (its place plus one); 0
// for any other object.
int LockedRowLevel(const std::string& name) {
    constexpr std::string_view LOCK_REASON = "].textOpenInfo";
    const std::size_t open = name.rfind('[');
    int place = -1;
    if (open == std::string::npos || !name.ends_with(LOCK_REASON) ||
        std::from_chars(name.data() + open + 1, name.data() + name.size(), place).ec != std::errc{}) {
        return 0;
    }
    return place + 1;
}

} // namespace

bool Player::RunUpgrades(const GameData& data) {
    if (!m_screen.IsShown(UPGRADES)) {
        return m_errandStep < OPEN_LOOKS;
    }
    if (m_tab >= int(TABS.size())) {
        m_keptCells = m_wantedCells;
        m_keptCounts = m_wantedCounts;
        CloseOpenPopup();
        return false;
    }
    const std::string tab = TABS[std::size_t(m_tab)];
    // The tab's list, wherever the popup keeps it.
    const Screen::Item* shownPage = m_screen.FirstUnder(std::string(UPGRADES) + "/", "page_" + tab);
    const std::string page = shownPage ? shownPage->path + "/" : std::string();
    if (page.empty()) {
        TapShown(std::string(UPGRADES) + "/Tab_" + tab, SETTLE_FRAMES);
        m_scrolls = 0;
        m_listPlace = {};
        return true;
    }
    struct Row {
        std::string button;
        int level;
        std::optional<double> cost;
        bool isInUse;
        std::vector<int> cells;
        // The units of each of them it asks for.
        std::vector<double> counts;
        bool isMineralShort;
        int shortCell;
        // The rare mineral it lacks, to buy in the refinery, and how many units it asks for.
        int refineryCell = -1;
        double refineryCount = 0.0;
        // The lowest quest on the board that works towards this level; -1 for none.
        int quest = -1;
    };
    std::vector<Row> rows;
    // The last level drawn locked, with the reason shown in place of its button.
    int lockedLevel = 0;
    for (const Screen::Item* item : m_screen.Under(page)) {
        lockedLevel = std::max(lockedLevel, LockedRowLevel(LastName(item->path)));
        if (!item->isButton || !IsRowButton(LastName(item->path), tab)) {
            continue;
        }
        const std::string row = Parent(item->path);
        const std::string prefix = row + "/" + LastName(row);
        const std::string name = LastName(item->path);
        Row entry{item->path,
                  std::stoi(name.substr(name.rfind('_') + 1)),
                  Screen::ReadNumber(m_screen.TextOf(prefix + ".textBuyCost")),
                  m_screen.IsShown(prefix + ".imgSelect"),
                  {},
                  {},
                  false,
                  -1};
        // The minerals the level asks for, found on the mineral bar by their pictures.
        double tripShortfall = 0.0;
        double refineryShortfall = 0.0;
        for (int j = 0; entry.cost; ++j) {
            const Screen::Item* icon = m_screen.Find(prefix + ".icon[" + std::to_string(j) + "]");
            const auto count =
                Screen::ReadNumber(m_screen.TextOf(prefix + ".textMineraCnt[" + std::to_string(j) + "]"));
            if (!icon || !count) {
                break;
            }
            const int cell = MineralCell(icon->sprite);
            if (cell < 0) {
                continue;
            }
            entry.cells.push_back(cell);
            entry.counts.push_back(*count);
            const double shortfall = *count - HeldMinerals(cell);
            if (shortfall <= 0.0) {
                continue;
            }
            entry.isMineralShort = true;
            // The mineral most lacking of those ever seen coming in is fetched; one not seen
            // lately (any, for an impatient player) is bought in the refinery, the one least
            // lacking first, so that the trip and the refinery fill the same cargo.
            const bool isEverSeen = m_mineralPlanet[std::size_t(cell)] >= 0;
            const bool isTripBetter =
                entry.shortCell < 0 || (isEverSeen && (m_mineralPlanet[std::size_t(entry.shortCell)] < 0 ||
                                                       shortfall > tripShortfall));
            if (isTripBetter) {
                entry.shortCell = cell;
                tripShortfall = shortfall;
            }
            const bool isSeen = isEverSeen && m_clock - m_mineralSeenTime[std::size_t(cell)] < SELDOM_SECONDS;
            if ((!isSeen || IsImpatient()) && (entry.refineryCell < 0 || shortfall < refineryShortfall)) {
                entry.refineryCell = cell;
                entry.refineryCount = *count;
                refineryShortfall = shortfall;
            }
        }
        entry.quest = GoalEquipQuest(m_tab, data.m_iPlanetKind, entry.level);
        rows.push_back(std::move(entry));
    }
    const auto next = [this] {
        ++m_tab;
        m_scrolls = 0;
        m_listPlace = {};
        m_tappedRow.clear();
        return true;
    };
    const auto buyable =
        std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.cost.has_value(); });
    const Screen::Item* view = m_screen.Find(page.substr(0, page.size() - 1));
    const std::string firstRow = rows.empty() ? std::string() : rows.front().button;
    const float firstY = rows.empty() ? 0.0f : m_screen.Find(firstRow)->rect.y;
    const bool isStill =
        m_listPlace.notches != 0.0f && firstRow == m_listPlace.firstRow && firstY == m_listPlace.y;
    const auto scroll = [this, view, &tab, &firstRow, firstY](float notches) {
        ++m_scrolls;
        m_listPlace.firstRow = firstRow;
        m_listPlace.y = firstY;
        m_listPlace.notches = notches;
        m_hand.Wheel({view->rect.x + view->rect.w / 2, view->rect.y + view->rect.h / 2}, notches);
        m_hand.Wait(2);
        Doing(std::string(m_listPlace.isReadingUp ? "scroll back up the " : "scroll the ") + tab + " list");
        return true;
    };
    // Reads on through the list for a level to buy: down it, and where it ends in a locked level
    // under the rows read, back up it from its bottom to its first level.
    const auto readOn = [&](float notches) {
        const bool isLockedAtBottom = notches < 0.0f && m_listPlace.notches < 0.0f && isStill &&
                                      !rows.empty() && lockedLevel > rows.back().level;
        if (!m_listPlace.isReadingUp && isLockedAtBottom) {
            m_listPlace.isReadingUp = true;
            m_scrolls = 0;
        }
        if (!m_listPlace.isReadingUp) {
            return m_scrolls < MAX_SCROLLS ? scroll(notches) : next();
        }
        const bool isAtTop =
            rows.empty() || rows.front().level == 1 || (m_listPlace.notches > 0.0f && isStill);
        return isAtTop || m_scrolls >= MAX_SCROLLS_UP ? next() : scroll(3.0f);
    };
    // A quest that wants an owned level in use has it put in use, and nothing is bought on
    // that line meanwhile: a purchase would put the new level in use. A level not owned yet
    // is bought on the way up.
    const auto wanted = GoalEquipLevel(m_tab, data.m_iPlanetKind);
    const bool isWantedOwned = wanted && !rows.empty() && (buyable == rows.end() || buyable->level > *wanted);
    if (isWantedOwned) {
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.level == *wanted; });
        if (row == rows.end()) {
            // Scrolled to; not found down to the list's bottom, it is locked, held by a level
            // left open above.
            return readOn(rows.front().level > *wanted ? 3.0f : -3.0f);
        }
        if (!row->isInUse && row->button != m_tappedRow) {
            m_tappedRow = row->button;
            TapShown(row->button, SETTLE_FRAMES);
            Doing("equip " + LastName(row->button) + " for a quest");
            return true;
        }
        return next();
    }
    // The best level bought is put in use before anything else is bought; it lies below the
    // rows read on the way back up.
    if (m_profile.isEquipping && buyable != rows.begin() && !m_listPlace.isReadingUp) {
        const Row& best = *std::prev(buyable);
        if (!best.isInUse && best.button != m_tappedRow) {
            m_tappedRow = best.button;
            TapShown(best.button, SETTLE_FRAMES);
            Doing("equip " + LastName(best.button));
            return true;
        }
    }
    if (!rows.empty() && buyable == rows.begin() && buyable->level > 1 && m_scrolls < MAX_SCROLLS) {
        // A list opened further down may hide cheaper levels not bought yet above it, and the
        // last level waits for every other one: the list is read from its first level to buy.
        return scroll(3.0f);
    }
    if (buyable == rows.end()) {
        // The next level to buy is further down the list, or one passed over further up, or the
        // line is complete.
        return rows.empty() ? next() : readOn(-3.0f);
    }
    if (!CanSpend(*buyable->cost, data.m_dUserGold, false) || buyable->isMineralShort ||
        buyable->button == m_tappedRow) {
        // Too dear, minerals short, or the tap bought nothing (a level lock): the cheapest such
        // level is the one to save for, keeping its minerals out of the sales.
        if (buyable->button != m_tappedRow && (!m_wantedGold || *buyable->cost < *m_wantedGold)) {
            m_wantedGold = *buyable->cost;
        }
        // The minerals are fetched, and bought in the refinery, for the lowest quest's level
        // first, then for the cheapest level.
        const auto rank = [](int quest) { return quest < 0 ? GameData::QUEST_CNT : quest; };
        const auto isFirst = [&](int chosenQuest, const std::optional<double>& chosenCost) {
            return !chosenCost || rank(buyable->quest) < rank(chosenQuest) ||
                   (rank(buyable->quest) == rank(chosenQuest) && *buyable->cost < *chosenCost);
        };
        if (buyable->shortCell >= 0 && isFirst(m_shortQuest, m_shortMineralCost)) {
            m_shortMineralCost = *buyable->cost;
            m_shortMineral = buyable->shortCell;
            // A trip goes where all the minerals the level lacks come in, not only the most lacking.
            m_shortCells.clear();
            for (std::size_t i = 0; i < buyable->cells.size(); ++i) {
                if (buyable->counts[i] > HeldMinerals(buyable->cells[i])) {
                    m_shortCells.push_back(buyable->cells[i]);
                }
            }
            m_shortQuest = buyable->quest;
        }
        if (buyable->refineryCell >= 0 && isFirst(m_refineryQuest, m_refineryCost)) {
            m_refineryCost = *buyable->cost;
            m_refineryMineral = buyable->refineryCell;
            m_refineryCount = buyable->refineryCount;
            m_refineryQuest = buyable->quest;
        }
        if (buyable->button != m_tappedRow) {
            m_wantedCells.insert(m_wantedCells.end(), buyable->cells.begin(), buyable->cells.end());
            for (std::size_t i = 0; i < buyable->cells.size(); ++i) {
                double& wanted = m_wantedCounts[std::size_t(buyable->cells[i])];
                wanted = std::max(wanted, buyable->counts[i]);
            }
        }
        std::string why = "save for " + LastName(buyable->button);
        for (int cell : buyable->cells) {
            why += " mineral " + std::to_string(cell) + " held " + std::to_string(int(HeldMinerals(cell)));
        }
        Doing(why);
        return next();
    }
    m_tappedRow = buyable->button;
    TapShown(buyable->button, SETTLE_FRAMES);
    Doing("buy " + LastName(buyable->button));
    return true;
}

int Player::MineralCell(const std::string& sprite) const {
    for (int i = 0; i < GameData::MINERAL_CNT && !sprite.empty(); ++i) {
        if (m_screen.Find(MineralBarCell(i) + "/icon") &&
            m_screen.Find(MineralBarCell(i) + "/icon")->sprite == sprite) {
            return i;
        }
    }
    return -1;
}

double Player::HeldMinerals(int cell) const {
    const std::string& text =
        m_screen.TextOf(MineralBarCell(cell) + "/textMinerals[" + std::to_string(cell) + "]");
    return Screen::ReadNumber(text).value_or(0.0);
}

std::string Player::MineralBarCell(int cell) {
    return "HUD/MineralBar/mineralCell[" + std::to_string(cell) + "]";
}

bool Player::RunLabs(const GameData& data) {
    if (!m_screen.IsShown(LABS)) {
        return m_errandStep < OPEN_LOOKS;
    }
    const std::string list = std::string(LABS) + "/labGrp[0]/";
    const std::string detail = list + "detail/";
    isLabListSeen = isLabListSeen || m_screen.IsShown(list + "imgBtn[0]");
    if (m_labsSeen >= LAB_CNT || !m_screen.IsShown(list + "imgBtn[0]")) {
        CloseOpenPopup();
        return false;
    }
    // One look picks a lab from the list, the next reads its price and buys it if it can.
    if (!isLabPicked) {
        isLabPicked = TapShown(list + "imgBtn[" + std::to_string(m_lab) + "]", SETTLE_FRAMES);
        if (!isLabPicked) {
            m_lab = (m_lab + 1) % LAB_CNT;
            ++m_labsSeen;
        }
        return true;
    }
    isLabPicked = false;
    const auto price = [this, &detail](const char* button) {
        return m_screen.IsShown(detail + button)
                   ? Screen::ReadNumber(m_screen.TextOf(detail + button + "/caption"))
                   : std::nullopt;
    };
    const auto gold = price("btnGold");
    const auto stars = price("btnStar");
    const bool isGoalLab = m_lab == GoalLab();
    const bool isChargeLab = std::find(CHARGE_LABS.begin(), CHARGE_LABS.end(), m_lab) != CHARGE_LABS.end();
    if (isGoalLab) {
        m_goalLabPrice = gold;
    }
    m_labStarPrice[std::size_t(m_lab)] = stars;
    const auto buy = [&](const char* button, const std::string& what) {
        // A lab quest asks for one purchase: the next look at the page must not buy another
        // level before the board has been read again.
        if (isGoalLab) {
            m_labQuestServed = LabGoal()->quest;
        }
        TapShown(detail + button, SETTLE_FRAMES);
        Doing(what);
    };
    // Sets of charges are spent as they are used; they are bought only when a quest asks.
    if (!isGoalLab && (!m_profile.isBuyingLabs || isChargeLab)) {
        m_lab = (m_lab + 1) % LAB_CNT;
        ++m_labsSeen;
    } else if (gold && CanSpend(*gold, data.m_dUserGold, isGoalLab)) {
        buy("btnGold", "buy lab " + std::to_string(m_lab));
    } else if (stars && *stars <= data.m_dUserStar &&
               (isGoalLab || m_lab == SavedStarLab(data) || CanSpendStars(*stars, data))) {
        buy("btnStar", "buy lab " + std::to_string(m_lab) + " with stars");
    } else {
        m_lab = (m_lab + 1) % LAB_CNT;
        ++m_labsSeen;
    }
    return true;
}

bool Player::RunQuests() {
    if (!m_screen.IsShown(QUESTS)) {
        return m_errandStep < OPEN_LOOKS;
    }
    std::vector<std::string> rows;
    for (const Screen::Item* item : m_screen.Under(std::string(QUESTS) + "/")) {
        if (LastName(item->path).starts_with("questContentList[")) {
            rows.push_back(item->path);
        }
    }
    isQuestBoardSeen = isQuestBoardSeen || !rows.empty();
    isRefineryOpen = m_screen.IsShown(REFINERY_BUTTON);
    const auto slotOf = [](const std::string& row) {
        return row.substr(row.rfind('[') + 1, row.rfind(']') - row.rfind('[') - 1);
    };
    const std::string board = std::string(QUESTS) + "/board";
    const Screen::Item* view = m_screen.Find(board);
    if (m_scrolls == 0 && view) {
        // The board keeps where it was scrolled to: it is read from its top down.
        m_scrolls = 1;
        m_boardGoals.clear();
        m_lastBoardSlot = -1;
        m_hand.Wheel({view->rect.x + view->rect.w / 2, view->rect.y + view->rect.h / 2}, 30.0f);
        m_hand.Wait(2);
        Doing("scroll the quest board to its top");
        return true;
    }
    int lastSlot = -1;
    for (const std::string& row : rows) {
        const std::string slot = slotOf(row);
        // The last quest stays on the board, ready, once its reward (the ending) is taken:
        // it is done with.
        if (isEndingSeen && QuestOfDescription(m_screen.TextOf(row + "/questGrp[" + slot + "].textInfo")) ==
                                GameData::QUEST_CNT - 1) {
            continue;
        }
        if (m_screen.IsShown(row + "/questGrp[" + slot + "].imageSelect[1]")) {
            TapShown(row, REWARD_FRAMES);
            Doing("claim the quest in row " + slot);
            m_lastClaimTime = m_clock;
            // The board moves up once the reward is paid: read it again from the top.
            m_scrolls = 0;
            return true;
        }
        ReadQuestRow(row, slot);
        lastSlot = std::max(lastSlot, std::stoi(slot));
    }
    if (view && lastSlot > m_lastBoardSlot && lastSlot < QuestManager::SLOT_CNT - 1 &&
        m_scrolls < MAX_BOARD_SCROLLS) {
        m_lastBoardSlot = lastSlot;
        ++m_scrolls;
        m_hand.Wheel({view->rect.x + view->rect.w / 2, view->rect.y + view->rect.h / 2}, -3.0f);
        m_hand.Wait(2);
        Doing("scroll the quest board");
        return true;
    }
    std::sort(m_boardGoals.begin(), m_boardGoals.end(),
              [](const QuestGoal& a, const QuestGoal& b) { return a.quest < b.quest; });
    const int labBefore = GoalLab();
    m_goals = m_boardGoals;
    if (GoalLab() != labBefore) {
        m_goalLabPrice.reset();
    }
    std::string read = "read the board:";
    for (const QuestGoal& g : m_goals) {
        read += " quest " + std::to_string(g.quest) + " kind " + std::to_string(g.kind) + ",";
    }
    Doing(read);
    CloseOpenPopup();
    return false;
}

bool Player::RunTravel(const GameData& data) {
    if (!m_screen.IsShown(PLANETS)) {
        return m_errandStep < OPEN_LOOKS;
    }
    const auto isOpen = [this](int p) {
        const std::string button = std::string(PLANETS) + "/Button_Planet[" + std::to_string(p) + "]";
        if (!m_screen.IsShown(button)) {
            return false;
        }
        // A locked planet says what unlocks it.
        for (const Screen::Item* item : m_screen.Under(button + "/")) {
            if (LastName(item->path).starts_with("textPlanetRock")) {
                return false;
            }
        }
        return true;
    };
    int target = m_wantedPlanet;
    if (target == -2) {
        target = -1;
        for (int p = GameData::PLANET_CNT - 1; p > data.m_iPlanetKind && target < 0; --p) {
            if (isOpen(p)) {
                target = p;
            }
        }
        m_tripPlanet = target;
    }
    m_wantedPlanet = -1;
    if (target >= 0 && !isOpen(target)) {
        // Not worth asking again for a while: what unlocks it takes time.
        m_lockedUntil[std::size_t(target)] = m_clock + LOCK_RECHECK_SECONDS;
        if (m_tripPlanet == target) {
            m_tripPlanet = -1;
        }
    }
    if (target < 0 || target == data.m_iPlanetKind || !isOpen(target)) {
        CloseOpenPopup();
        return false;
    }
    TapShown(std::string(PLANETS) + "/Button_Planet[" + std::to_string(target) + "]", SETTLE_FRAMES);
    Doing("travel to planet " + std::to_string(target));
    // A shop opened while the station moves still lists the planet left behind, but what is
    // bought there goes to the planet arrived at: the shops wait until the trip is over.
    m_nextUpgrades = std::max(m_nextUpgrades, m_clock + TRIP_SECONDS);
    m_nextLabs = std::max(m_nextLabs, m_clock + TRIP_SECONDS);
    return false;
}

bool Player::RunRefinery(const GameData& data) {
    // The board first, then its refinery button, then the mineral, then the purchase.
    if (m_screen.IsShown(QUESTS)) {
        if (!TapShown(REFINERY_BUTTON, SETTLE_FRAMES)) {
            CloseOpenPopup();
            return false;
        }
        return true;
    }
    if (!m_screen.IsShown(REFINERY)) {
        return m_errandStep < 2 * OPEN_LOOKS;
    }
    const std::string cell = std::string(REFINERY) + "/mineral[" + std::to_string(m_refineryMineral) + "]";
    const std::string name = m_screen.TextOf(std::string(REFINERY) + "/detail/text_name");
    if (!isLabPicked) {
        isLabPicked = TapShown(cell, SETTLE_FRAMES);
        if (!isLabPicked) {
            CloseOpenPopup();
            return false;
        }
        return true;
    }
    const auto price = Screen::ReadNumber(m_screen.TextOf(std::string(REFINERY) + "/detail/text_gold"));
    // Batches are bought until the level has what it asks for.
    if (!price || *price > data.m_dUserStar || !MayRefine(*price, data) ||
        HeldMinerals(m_refineryMineral) >= m_refineryCount || m_errandStep > MAX_REFINERY_LOOKS) {
        isLabPicked = false;
        CloseOpenPopup();
        return false;
    }
    TapShown(std::string(REFINERY) + "/detail/Button_Action", SETTLE_FRAMES);
    Doing("buy mineral " + std::to_string(m_refineryMineral) + " (" + name + ") with stars");
    return true;
}
