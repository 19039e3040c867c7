/*
 * Fills each added label from the text table on the first frame.
 */
#include "app/MainSceneCaptions.h"

#include "game/data/TextManager.h"
#include "platform/scene/Text.h"

void MainSceneCaptions::OnFirstFrame() {
    for (const auto& [label, idx] : m_captions) {
        label->SetText(TextManager::instance->GetTextValue(idx));
    }
}
