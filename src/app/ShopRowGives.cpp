/*
 * Fills the labels of one shop list with the line's sentence, putting the preview's power text for
 * each row's level in place of "%s", and repeats this when the current planet differs from the one
 * last written for.
 */
#include "app/ShopRowGives.h"

#include "game/data/TextManager.h"
#include "game/preview/PreviewManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Text.h"

void ShopRowGives::OnFrame() {
    if (GameManager::instance != nullptr && GameManager::instance->m_iNowPlanet != m_iPlanet) {
        Write();
    }
}

void ShopRowGives::Write() {
    const PreviewManager* preview = PreviewManager::instance;
    const TextManager* texts = TextManager::instance;
    if (preview == nullptr || texts == nullptr || GameManager::instance == nullptr) {
        return;
    }
    // Recorded only once all three managers exist, so OnFrame retries a first write that came too
    // early.
    m_iPlanet = GameManager::instance->m_iNowPlanet;
    const std::string sentence = texts->GetTextValue(FIRST_TEXT + kind);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetText(
            TextManager::Replace(sentence, "%s", preview->PowerText(kind, static_cast<int>(i) + 1)));
    }
}
