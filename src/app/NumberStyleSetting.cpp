/*
 * Keeps the chosen number style in the settings store and hands it to NumberManager, at creation
 * and again on each step. No copy is held here: Style() parses the stored name on every call, so
 * Step must store the new name before ShowName reads it back.
 */
#include "app/NumberStyleSetting.h"

#include <string>

#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/shell/SoundManager.h"
#include "platform/core/Services.h"
#include "platform/scene/Text.h"
#include "platform/storage/SettingsStore.h"

std::optional<NumberStyle> NumberStyleSetting::Parse(std::string_view name) {
    for (int i = 0; i < STYLE_CNT; ++i) {
        if (name == NAMES[i]) {
            return static_cast<NumberStyle>(i);
        }
    }
    return std::nullopt;
}

NumberStyle NumberStyleSetting::Style() const {
    return Parse(GetServices().settings->GetString(KEY)).value_or(NumberStyle::Short);
}

void NumberStyleSetting::Step(int delta) {
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(0);
    }
    // Adding STYLE_CNT before the second % brings a negative remainder back into range: from style
    // 0 with delta -1, -1 % 3 is -1, and the sum gives 2, the last style.
    const int next = ((static_cast<int>(Style()) + delta) % STYLE_CNT + STYLE_CNT) % STYLE_CNT;
    GetServices().settings->SetString(KEY, NAMES[next]);
    NumberManager::instance->SetStyle(static_cast<NumberStyle>(next));
    ShowName();
}

void NumberStyleSetting::OnCreate() {
    // Before any controller's first frame writes an amount.
    NumberManager::instance->SetStyle(Style());
}

void NumberStyleSetting::OnFirstFrame() {
    ShowName();
}

void NumberStyleSetting::ShowName() {
    if (textNumberStyle != nullptr && TextManager::instance != nullptr) {
        textNumberStyle->SetText(
            TextManager::instance->GetTextValue(FIRST_NAME_TEXT + static_cast<int>(Style())));
    }
}
