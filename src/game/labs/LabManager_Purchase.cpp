/*
 * Shows the lab page and carries out the purchases made on it. OnClickLabBase selects a lab, fills
 * in its texts and shows at most one button; when that is a price button, GetLabGoldStarVal leaves
 * the price in m_dBuyGoldStarVal. OnClickLabBaseBuy then passes the selected lab to BuyWithStars
 * or BuyWithGold, which compare and charge that stored price, so the page must be shown before a
 * press is handled. Afterwards the page and all lab buttons are drawn again from the new state.
 */
#include <algorithm>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/labs/DefaultText.h"
#include "game/labs/LabCatalogue.h"
#include "game/labs/LabManager.h"
#include "game/quests/QuestManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

constexpr int TEXT_TITLE_FIRST = 501;
constexpr int TEXT_INFO_FIRST = 521;
constexpr int TEXT_BOUGHT = 19;
constexpr int TEXT_NO_STAR = 7;
constexpr int TEXT_NO_GOLD = 8;
constexpr int TEXT_STOCK_FULL = 141;
constexpr int SOUND_CLICK = 0;
constexpr int SOUND_BUY_GOLD = 9;
constexpr int SOUND_BUY_STAR = 14;
// The quest action of buying lab L is kind L + 13; these labs report it.
constexpr int QUEST_KIND_OFFSET = 13;
constexpr int STAR_QUEST_LABS[] = {2, 7, 8, 9, 11, 12, 15, 16, 17, 18, 19};
constexpr int GOLD_QUEST_LABS[] = {0, 1, 3, 4, 5, 6, 10};
// The achievements for buying shells and kits.
constexpr int ACHIEVEMENT_SHELLS = 26;
constexpr int ACHIEVEMENT_KITS = 25;
constexpr int ACHIEVEMENT_BUY_MAX = 10;

void Effect(int idx) {
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(idx);
    }
}

// Lab 0 is reported as 13 and lab 19 as 32.
void ReportQuest(int lab) {
    if (QuestManager::instance) {
        QuestManager::instance->CheckQuestState_13_35(lab + QUEST_KIND_OFFSET);
    }
}

template <size_t N> bool IsIn(const int (&labs)[N], int lab) {
    return std::find(std::begin(labs), std::end(labs), lab) != std::end(labs);
}

} // namespace

// Rebuilds the whole page on each call, so it serves a press on a lab as well as the refresh after
// a purchase. Texts are found by offset: lab 7 takes title 508 and info 528.
void LabManager::OnClickLabBase(int idx) {
    Effect(SOUND_CLICK);
    labBase.m_iSelectIdx = idx;
    for (size_t i = 0; i < labBase.labIcon.size(); ++i) {
        labBase.labIcon[i]->SetActive(int(i) == idx);
        labBase.btnSelect[i]->SetActive(int(i) == idx);
    }
    const TextManager& texts = *TextManager::instance;
    const GameDataManager& owner = *GameDataManager::instance;
    labBase.textTitle->SetText(texts.GetTextValue(TEXT_TITLE_FIRST + idx));
    std::string info = texts.GetTextValue(TEXT_INFO_FIRST + idx);
    // These labs have placeholders in their info text that are filled with current values; for
    // labs 7 to 9, "%e" takes the minutes and "%d" the seconds.
    switch (idx) {
    case 1:
        info = TextManager::Replace(std::move(info), "%d",
                                    NumberManager::instance->GetNumber(GetLab1_GoldMax(), true));
        break;
    case 7:
    case 8:
    case 9: {
        const auto [minutes, seconds] = owner.GetSkillMinSec(idx);
        info = TextManager::Replace(std::move(info), "%e", std::to_string(minutes));
        info = TextManager::Replace(std::move(info), "%d", std::to_string(seconds));
        break;
    }
    case 10:
        info = TextManager::Replace(std::move(info), "%d", std::to_string(GetLab10Val()));
        break;
    case 11:
        info = TextManager::Replace(std::move(info), "%d", DefaultText::Of(GetLab11_Time()));
        break;
    default:
        break;
    }
    labBase.textInfo->SetText(info);
    // A caption's object is a child of its button, so the parent is what gets hidden. All buttons
    // go off first because the branches below turn on at most one and may return without turning
    // on any.
    for (platform::Text* caption : labBase.textBtn) {
        caption->Owner().Parent()->SetActive(false);
    }
    // The lock is tested before the price: a locked lab shows how to open it and offers nothing to
    // buy.
    if (owner.isLabRock(idx)) {
        ShowButton(BTN_OPEN_INFO, texts.GetLabOpenInfo(idx));
        return;
    }
    const LabCatalogue labs = Catalogue();
    if (labs.Kind(idx) > LabCatalogue::KIND_LAST_SHOWN) {
        return;
    }
    // Besides showing the price, SetGoldStar makes it the amount that the next purchase charges.
    if (labs.CanBuyMore(idx, owner.GetLabState(idx))) {
        SetGoldStar(idx, labs.Currency(idx));
    } else {
        ShowButton(BTN_COMPLETE, texts.GetTextValue(TEXT_BOUGHT));
    }
}

void LabManager::ShowButton(int kind, const std::string& caption) {
    platform::Text* label = labBase.textBtn[size_t(kind)];
    label->SetText(caption);
    label->Owner().Parent()->SetActive(true);
}

void LabManager::SetGoldStar(int idx, int kind) {
    if (kind == LabCatalogue::CURRENCY_STAR) {
        ShowButton(BTN_STAR, DefaultText::Of(GetLabGoldStarVal(idx)));
    } else if (kind == LabCatalogue::CURRENCY_GOLD) {
        ShowButton(BTN_GOLD, NumberManager::instance->GetNumber(GetLabGoldStarVal(idx), true));
    }
}

// More than a getter: the result is also kept in m_dBuyGoldStarVal, which the buying methods
// charge. Calling it for another lab would change the price of a pending purchase.
double LabManager::GetLabGoldStarVal(int idx) {
    const GameData& data = Data();
    // An index outside 0 to LAB_CNT - 1 is priced with state 0, and GetLabState is not asked for
    // it.
    const int state =
        idx >= 0 && idx < LabCatalogue::LAB_CNT ? GameDataManager::instance->GetLabState(idx) : 0;
    // Kits and shells have counters of their own, which feed their price; the other labs pass 0.
    const int buyCnt = idx == LabCatalogue::LAB_KITS     ? data.m_iLab13BuyCnt
                       : idx == LabCatalogue::LAB_SHELLS ? data.m_iLab14BuyCnt
                                                         : 0;
    m_dBuyGoldStarVal = Catalogue().Price(idx, state, buyCnt);
    return m_dBuyGoldStarVal;
}

void LabManager::ShowStock(platform::Text* label, int lab) const {
    label->SetText(std::to_string(GameDataManager::instance->GetLabState(lab)));
}

void LabManager::CheckLabRock() {
    const GameDataManager& owner = *GameDataManager::instance;
    for (int i = 0; i < LabCatalogue::LAB_CNT; ++i) {
        labBase.imageRock[size_t(i)]->SetActive(owner.isLabRock(i));
        CheckLabBtnState(i);
    }
}

// Picks the button sprite from the lock first, then from the lab's kind and state. A kind past
// KIND_LAST_SHOWN leaves the sprite as it was.
void LabManager::CheckLabBtnState(int idx) {
    const GameDataManager& owner = *GameDataManager::instance;
    platform::Image* button = labBase.imgBtn[size_t(idx)];
    if (owner.isLabRock(idx)) {
        button->sprite = labBase.spBtn[LAB_ROCK];
        return;
    }
    const LabCatalogue labs = Catalogue();
    const int kind = labs.Kind(idx);
    if (kind > LabCatalogue::KIND_LAST_SHOWN) {
        return;
    }
    const int state = owner.GetLabState(idx);
    // A consumable stays open however often it is bought, a leveled lab until its top level, and
    // the remaining kinds until the first purchase. With a top level of 5, state 4 is open and
    // state 5 complete.
    const bool isOpen = kind == LabCatalogue::KIND_CONSUMABLE ||
                        (kind == LabCatalogue::KIND_LEVELED ? state < labs.TopLevel(idx) : state < 1);
    button->sprite = labBase.spBtn[isOpen ? LAB_OPEN : LAB_COMPLETE];
}

// wallet and buyCnt are references into the game data, so the changes here land in the record
// itself. The caller has already checked that the wallet covers the price; this method checks the
// room in the stock and returns false before anything is charged.
bool LabManager::BuyStock(int lab, double& wallet, platform::Text* label, int& buyCnt) {
    GameDataManager& owner = *GameDataManager::instance;
    GameManager& gm = *GameManager::instance;
    // A purchase that lands exactly on STOCK_MAX still goes through.
    if (owner.GetLabState(lab) + LabCatalogue::STOCK_STEP > LabCatalogue::STOCK_MAX) {
        gm.ShowAlarm(TEXT_STOCK_FULL);
        return false;
    }
    wallet -= m_dBuyGoldStarVal;
    owner.AddSetLabState(lab, LabCatalogue::STOCK_STEP);
    ShowStock(label, lab);
    gm.ShowAlarm(TEXT_BOUGHT);
    // The price grows with the purchases up to the last one that counts.
    if (buyCnt < Catalogue().BuyCntMax(lab)) {
        ++buyCnt;
    }
    return true;
}

// Charges the price stored when the page was shown. A balance equal to the price is enough; a
// lower one raises the alarm and returns with nothing changed or saved.
void LabManager::BuyWithStars(int lab) {
    GameData& data = Data();
    GameDataManager& owner = *GameDataManager::instance;
    GameManager& gm = *GameManager::instance;
    if (data.m_dUserStar < m_dBuyGoldStarVal) {
        gm.ShowAlarm(TEXT_NO_STAR);
        return;
    }
    // Shells are a stock with its own limit and price counter, so they go through BuyStock instead
    // of the single-step purchase below. The sound, achievement and quest follow only when the
    // stock was really raised.
    if (lab == LabCatalogue::LAB_SHELLS) {
        if (BuyStock(lab, data.m_dUserStar, labBase.textLab14, data.m_iLab14BuyCnt)) {
            gm.CheckShowCannon();
            Effect(SOUND_BUY_STAR);
            gm.CheckUnlockAchievement(ACHIEVEMENT_SHELLS, ACHIEVEMENT_BUY_MAX);
            ReportQuest(lab);
        }
        owner.Save();
        return;
    }
    data.m_dUserStar -= m_dBuyGoldStarVal;
    owner.AddSetLabState(lab, 1);
    int alarm = TEXT_BOUGHT;
    // Worker labs form a chain: buying one raises the next from a negative state to 0, and a next
    // lab already at 0 or more keeps its state. The alarm then speaks of the next lab; the last
    // worker lab has no successor and keeps the plain bought text.
    if (lab >= LabCatalogue::LAB_WORKER_FIRST) {
        if (gm.workerGrpManager) {
            gm.workerGrpManager->CheckWorkerOpen();
        }
        if (lab < LabCatalogue::LAB_WORKER_LAST) {
            if (owner.GetLabState(lab + 1) < 0) {
                owner.SetLabState(lab + 1, 0);
            }
            alarm = QuestManager::GetLabOpenTextIdx(lab + 1);
        }
    }
    gm.ShowAlarm(alarm);
    if (IsIn(STAR_QUEST_LABS, lab)) {
        ReportQuest(lab);
    }
    owner.Save();
}

// The counterpart of BuyWithStars for gold, with kits as the stock lab. Too little gold returns
// before the sound and the save.
void LabManager::BuyWithGold(int lab) {
    GameData& data = Data();
    GameDataManager& owner = *GameDataManager::instance;
    GameManager& gm = *GameManager::instance;
    if (data.m_dUserGold < m_dBuyGoldStarVal) {
        gm.ShowAlarm(TEXT_NO_GOLD);
        return;
    }
    if (lab == LabCatalogue::LAB_KITS) {
        if (BuyStock(lab, data.m_dUserGold, labBase.textLab13, data.m_iLab13BuyCnt)) {
            gm.CheckUnlockAchievement(ACHIEVEMENT_KITS, ACHIEVEMENT_BUY_MAX);
            ReportQuest(lab);
        }
    } else {
        data.m_dUserGold -= m_dBuyGoldStarVal;
        owner.AddSetLabState(lab, 1);
        gm.ShowAlarm(TEXT_BOUGHT);
        if (IsIn(GOLD_QUEST_LABS, lab)) {
            ReportQuest(lab);
        }
    }
    // A refused kit purchase sounds as a bought one.
    Effect(SOUND_BUY_GOLD);
    owner.Save();
}

// idx is the pressed button, not a lab; the lab is the one chosen by the last OnClickLabBase. A
// button other than the two price buttons buys nothing but still redraws.
void LabManager::OnClickLabBaseBuy(int idx) {
    const int lab = labBase.m_iSelectIdx;
    if (idx == BTN_STAR) {
        BuyWithStars(lab);
    } else if (idx == BTN_GOLD) {
        BuyWithGold(lab);
    }
    // Whatever the press did, the page is shown again; the cube finder rests no more.
    GameManager& gm = *GameManager::instance;
    // The redraw also computes the price again, so a second press is charged for the new state and
    // not for the one just bought.
    OnClickLabBase(lab);
    if (lab == 10) {
        gm.SetLab10Icon();
    }
    if (lab == 11) {
        Data().m_fLab11Time = 0;
        gm.SetLab11Icon();
    }
    // All labs are refreshed, not just the selected one, because buying a worker lab can open the
    // next.
    CheckLabRock();
}
