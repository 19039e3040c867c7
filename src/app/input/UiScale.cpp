#include "app/input/UiScale.h"

#include <algorithm>

#include "game/world/GameManager.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"

int UiScale::Clamp(int percent) {
    if (percent <= 0) {
        return DEFAULT_PERCENT;
    }
    return std::clamp(percent, MIN_PERCENT, MAX_PERCENT);
}

UiScale::Size UiScale::WindowSize(int percent) {
    const int p = Clamp(percent);
    return {1280 * p / 100, 720 * p / 100};
}

void UiScale::OnFrame() {
    const platform::InputState& input = *GetServices().input;
    const int step = input.GetKeyDown("=") ? STEP_PERCENT : input.GetKeyDown("-") ? -STEP_PERCENT : 0;
    GameManager* gm = GameManager::instance;
    if (step == 0 || gm == nullptr || !gm->links.GetSetting || !gm->links.SetSetting) {
        return;
    }
    const int now = Clamp(gm->links.GetSetting(KEY, DEFAULT_PERCENT));
    gm->links.SetSetting(KEY, Clamp(now + step));
}
