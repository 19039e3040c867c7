#include "game/data/TextManager.h"

#include <algorithm>

#include "game/data/AssetStore.h"
#include "game/data/ContentFiles.h"

TextManager* TextManager::instance = nullptr;

void TextManager::SetTableTexts(const AssetStore& assets) {
    textKo = assets.Read(ContentFiles::TEXT_KO).value_or(std::string());
    textEn = assets.Read(ContentFiles::TEXT_EN).value_or(std::string());
}

void TextManager::LoadLanguage() {
    // Start-up validation has already reported a broken table; an unreadable one stays empty.
    std::string error;
    xmlTextData.Load(m_sSystemLanguage == KOREAN ? textKo : textEn, ContentFiles::ROWS_TEXT, error);
    // Stored once converted, so that every lookup is a plain read.
    xmlTextData.TransformTexts(ConvertMarkup);
}

std::string TextManager::ConvertMarkup(std::string text) {
    std::replace(text.begin(), text.end(), '[', '<');
    std::replace(text.begin(), text.end(), ']', '>');
    return text;
}
