#include "game/shell/TitleManager.h"

#include "game/data/TextManager.h"
#include "game/shell/SceneLoadRoutine.h"
#include "game/skills/ADMananger.h"
#include "game/state/SaveFile.h"
#include "platform/core/Application.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/scene/AudioSource.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

TitleManager* TitleManager::instance = nullptr;
platform::Image* TitleManager::loadingBar = nullptr;

namespace {

// Entry 1 of the title's language pairs is the Korean one.
constexpr size_t KOREAN = 1;

bool IsOn(const GameData& data, size_t setting) {
    // A stored 0 means on; a record without the entry keeps a new game's (on).
    return setting >= data.gameSetting.size() || data.gameSetting[setting] == 0;
}

} // namespace

void TitleManager::OnCreate() {
    RegisterInstance(instance);
    platform::Application& app = *GetServices().app;
    app.SetKeepScreenOn(true);
    const int w = app.ScreenWidth();
    app.SetResolution(w, w * 9 / 16, true);

    gameData = GameData();
    Load();
    if (bgm) {
        bgm->SetMute(!IsOn(gameData, 0));
    }
    if (effect) {
        effect->SetMute(!IsOn(gameData, 1));
    }

    const bool isKorean = GetServices().system->language == TextManager::KOREAN;
    for (size_t k = 0; k < imgTitle.size(); ++k) {
        const bool on = (k == KOREAN) == isKorean;
        imgTitle[k]->enabled = on;
        // The picture's words are drawn over it by labels of its own.
        imgTitle[k]->Owner().SetActive(on);
    }
    for (size_t k = 0; k < textTouch.size(); ++k) {
        textTouch[k]->SetEnabled((k == KOREAN) == isKorean);
    }

    TextManager::LoadTexts(xmlTextData, isKorean ? textKo : textEn);
    if (textExit.size() >= 2) {
        textExit[0]->SetText(GetTextValue(TEXT_EXIT_TITLE));
        textExit[1]->SetText(GetTextValue(TEXT_EXIT_NOTE));
    }
    if (textLoading) {
        textLoading->SetText(GetTextValue(TEXT_LOADING));
    }

    if (!ADMananger::instance) {
        platform::Scene& scene = Owner().GetScene();
        scene.CreateObject("ADMananger", &scene.PersistentRoot())->AddComponent<ADMananger>();
    }

    loadingBar = nullptr;
    if (loadingBarBase && loadingBarBase->ChildCount() > 0) {
        loadingBar = loadingBarBase->Child(0)->GetComponent<platform::Image>();
    }
}

void TitleManager::OnDestroy() {
    loadingBar = nullptr;
}

void TitleManager::Load() {
    // Read only: a damaged file is left where it is for the main scene to put aside and
    // report.
    SaveFile::LoadResult result = SaveFile(dataFolder).Peek();
    if (result.status == SaveFile::LoadResult::Status::Loaded) {
        gameData = std::move(result.data);
    }
}

std::string TitleManager::GetTextValue(int idx) const {
    return xmlTextData.Get(idx, "value").Text();
}

std::string TitleManager::GetTextValue(int idx, const std::string& kind) const {
    return xmlTextData.Get(idx, kind).Text();
}

void TitleManager::OnFrame() {
    // The music plays as soon as its sound is there; the program may make it after the
    // first frame, so that the title shows at once.
    if (bgm && !bgm->IsPlaying()) {
        bgm->Play();
    }
    // The back key is Android's (the desktop counts as one: Escape).
    const bool isAndroid = GetServices().system->platform == platform::PlatformKind::Android;
    if (isAndroid && GetServices().input->BackKeyDown() && popupExit) {
        popupExit->SetActive(!popupExit->ActiveSelf());
    }
}

void TitleManager::OnStartMyScene() {
    if (popupExit && popupExit->ActiveSelf()) {
        return;
    }
    if (effect) {
        effect->PlayOneShot(clipTouch);
    }
    if (!loading || loading->ActiveSelf()) {
        return;
    }
    loading->SetActive(true);
    // The bar's holder shows with the loading group: the bar is what tells the player the
    // game is on its way.
    if (loadingBarBase) {
        loadingBarBase->SetActive(true);
    }
    if (loadingBar) {
        loadingBar->fillAmount = 0.3f;
    }
    for (platform::Text* label : textTouch) {
        label->SetEnabled(false);
    }
    if (textLoading) {
        textLoading->Owner().SetActive(true);
    }
    StartRoutine(LoadSceneAsyncByName(NEXT_SCENE, [this](float p) { OnLoadLevelProgressUpdate(p); }));
}

std::unique_ptr<platform::Routine>
TitleManager::LoadSceneAsyncByName(const std::string& nextLevel,
                                   std::function<void(float)> progressDelegate) {
    return std::make_unique<SceneLoadRoutine>(Owner().GetScene(), nextLevel, loadingBar,
                                              std::move(progressDelegate));
}

void TitleManager::OnLoadLevelProgressUpdate(float /*progress*/) {}

void TitleManager::ExitGame() {
    GetServices().app->RequestQuit();
}
