/*
 * Keeps the window scale in the settings store and reads it back through Clamp at each use, so no
 * copy is held here.
 */
#include "app/input/UiScale.h"

#include <algorithm>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/scene/Text.h"
#include "platform/storage/SettingsStore.h"

int UiScale::Clamp(int percent) {
    if (percent <= 0) {
        return DEFAULT_PERCENT;
    }
    return std::clamp(percent, MIN_PERCENT, MAX_PERCENT);
}

// Multiplies before dividing to stay in whole numbers: 110 gives 1408 by 792.
UiScale::Size UiScale::WindowSize(int percent) {
    const int p = Clamp(percent);
    return {1280 * p / 100, 720 * p / 100};
}

int UiScale::Percent() const {
    return Clamp(GetServices().settings->GetInt(KEY, DEFAULT_PERCENT));
}

void UiScale::Step(int delta) {
    const int now = Percent();
    // At 200 a step up clamps back to 200 and ends here. A sum of zero or less would give the
    // default, not the minimum.
    const int next = Clamp(now + delta);
    if (next == now) {
        return;
    }
    GetServices().settings->SetInt(KEY, next);
    // Has to follow SetInt, because the label's text is read back from the store.
    ShowPercent();
    const Size size = WindowSize(next);
    GetServices().app->RequestWindowSize(size.width, size.height);
}

void UiScale::ShowPercent() {
    if (textUiScale != nullptr) {
        textUiScale->SetText(std::to_string(Percent()) + "%");
    }
}

void UiScale::OnFirstFrame() {
    ShowPercent();
}

void UiScale::OnFrame() {
    const platform::InputState& input = *GetServices().input;
    if (input.GetKeyDown("=")) {
        Step(STEP_PERCENT);
    } else if (input.GetKeyDown("-")) {
        Step(-STEP_PERCENT);
    }
}
