#include "app/input/UiScale.h"

#include <algorithm>
#include <string>

#include "game/world/GameManager.h"
#include "platform/core/Application.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/scene/Text.h"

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

int UiScale::Percent() const {
    const GameManager* gm = GameManager::instance;
    if (gm == nullptr || !gm->links.GetSetting) {
        return DEFAULT_PERCENT;
    }
    return Clamp(gm->links.GetSetting(KEY, DEFAULT_PERCENT));
}

void UiScale::Step(int delta) {
    GameManager* gm = GameManager::instance;
    const int now = Percent();
    const int next = Clamp(now + delta);
    if (gm == nullptr || !gm->links.SetSetting || next == now) {
        return;
    }
    gm->links.SetSetting(KEY, next);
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
