/*
 * Fills the help pages with texts and prices and shows one page at a time. SetHelpText writes the
 * labels, and SetPage switches the visible page with its number and title. The current page lives
 * in m_iPage, which ShowHelp and the arrow handlers set before calling SetPage; SetPage itself
 * does not store it.
 */
#include "game/shell/HelpManager.h"

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/shell/HelpPageTexts.h"
#include "game/shell/SoundManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

HelpManager* HelpManager::instance = nullptr;

void HelpManager::OnCreate() {
    RegisterInstance(instance);
}

// The array must list the label groups in page order, because the page number is the index.
// SetHelpText uses the result without a null test, as its loop stays below PAGE_CNT.
std::vector<platform::Text*>* HelpManager::PageLabels(int page) {
    std::vector<platform::Text*>* pages[HelpPageTexts::PAGE_CNT] = {&textHelp_0, &textHelp_1, &textHelp_2,
                                                                    &textHelp_3, &textHelp_4, &textHelp_5,
                                                                    &textHelp_6, &textHelp_7, &textHelp_8};
    return page >= 0 && page < HelpPageTexts::PAGE_CNT ? pages[page] : nullptr;
}

// Without the text manager nothing is written at all, not even the prices.
void HelpManager::SetHelpText() {
    const TextManager* texts = TextManager::instance;
    if (!texts) {
        return;
    }
    for (int page = 0; page < HelpPageTexts::PAGE_CNT; ++page) {
        if (page == HelpPageTexts::PRICE_PAGE) {
            continue;
        }
        const std::vector<platform::Text*>& labels = *PageLabels(page);
        const auto numbers = HelpPageTexts::Labels(page);
        // Stops at the shorter of the two lists, so surplus labels keep their text and surplus
        // text numbers are unused.
        for (size_t i = 0; i < labels.size() && i < numbers.size(); ++i) {
            labels[i]->SetText(texts->GetTextValue(numbers[i]));
        }
    }
    // The price page: every label but the last shows the price of the mineral of its index.
    if (textHelp_7.empty()) {
        return;
    }
    const GameDataManager* data = GameDataManager::instance;
    const NumberManager* numbers = NumberManager::instance;
    // Adding 1 to i rather than subtracting from the unsigned size avoids a wrap at zero. With six
    // labels, 0 to 4 get prices and 5 the note. If the data or number manager is absent the prices
    // are skipped, but the note is still written.
    for (size_t i = 0; i + 1 < textHelp_7.size() && data && numbers; ++i) {
        const double price = data->GetMineralValue(static_cast<int>(i), "value0").ToDouble();
        textHelp_7[i]->SetText(numbers->GetNumber(price, true));
    }
    textHelp_7.back()->SetText(texts->GetTextValue(HelpPageTexts::PRICE_NOTE));
}

void HelpManager::ShowHelp() {
    m_iPage = 0;
    SetPage(0);
}

void HelpManager::SetPage(int mPage) {
    // A page out of range leaves the current page, number and title as they are.
    if (mPage < 0 || mPage >= HelpPageTexts::PAGE_CNT) {
        return;
    }
    sb = HelpPageTexts::PageNumber(mPage);
    if (textPage) {
        textPage->SetText(sb);
    }
    // All pages are hidden first, so the previous one need not be known. If helpPages has no
    // object for this number, no page is visible, though the number and title still change.
    for (platform::SceneObject* page : helpPages) {
        page->SetActive(false);
    }
    if (mPage < static_cast<int>(helpPages.size())) {
        helpPages[static_cast<size_t>(mPage)]->SetActive(true);
    }
    if (textTitle && TextManager::instance) {
        // Titles lie one after another in the text table, so page 3 takes text TITLE_FIRST + 3.
        textTitle->SetText(TextManager::instance->GetTextValue(HelpPageTexts::TITLE_FIRST + mPage));
    }
}

void HelpManager::OnClickLeft() {
    // HelpPageTexts picks the neighbouring page, including what follows at either end; the result
    // is stored first so that the next click continues from it.
    m_iPage = HelpPageTexts::Left(m_iPage);
    SetPage(m_iPage);
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(0);
    }
}

void HelpManager::OnClickRight() {
    m_iPage = HelpPageTexts::Right(m_iPage);
    SetPage(m_iPage);
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(0);
    }
}
