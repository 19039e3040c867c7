#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/DataTable.h"
#include "game/state/GameData.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class AudioSource;
class Image;
class Routine;
class SceneObject;
class Text;
} // namespace platform

// The title scene: the title picture and start prompt in the player's language, the title
// music and effects muted as the player's saved settings say, the quit popup on the back
// key, and on a touch the main scene loading in the background behind a loading bar.
class TitleManager : public platform::Behaviour {
public:
    // The scene the title starts.
    static constexpr const char* NEXT_SCENE = "Main";
    static constexpr int TEXT_EXIT_TITLE = 1279;
    static constexpr int TEXT_EXIT_NOTE = 1280;
    static constexpr int TEXT_LOADING = 185;

    static TitleManager* instance;
    // The image whose fill shows how far the load got; set at creation.
    static platform::Image* loadingBar;

    // The title text tables (XML) for Korean and for every other language, and the rows
    // of the one in use.
    std::string textKo;
    std::string textEn;
    DataTable xmlTextData;
    // Holds the bar; its first child carries the bar image.
    platform::SceneObject* loadingBarBase = nullptr;
    platform::SceneObject* loading = nullptr;
    platform::AudioSource* bgm = nullptr;
    platform::AudioSource* effect = nullptr;
    std::string clipTouch;
    // Entry 0 for other languages, 1 for Korean.
    std::vector<platform::Image*> imgTitle;
    std::vector<platform::Text*> textTouch;
    platform::SceneObject* popupExit = nullptr;
    std::vector<platform::Text*> textExit;
    platform::Text* textLoading = nullptr;
    // The saved record, read only for its sound settings; a new game's when there is none.
    GameData gameData;
    // Where the save file lives.
    std::filesystem::path dataFolder = ".";

    // Reads the save into gameData without touching the file; a file that cannot be read
    // leaves the new game's settings.
    void Load();
    // Title text idx, mark-up brackets turned into "<" ">".
    std::string GetTextValue(int idx) const;
    std::string GetTextValue(int idx, const std::string& kind) const;
    // The start touch: bound to the full-screen button.
    void OnStartMyScene();
    // The routine that loads scene nextLevel, reporting its progress to progressDelegate.
    std::unique_ptr<platform::Routine> LoadSceneAsyncByName(const std::string& nextLevel,
                                                            std::function<void(float)> progressDelegate);
    void OnLoadLevelProgressUpdate(float progress);
    // The quit popup's confirm button.
    void ExitGame();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
};
