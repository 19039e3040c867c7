#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/state/GameData.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
class Text;
} // namespace platform

// Moves the record between machines as text. Export writes it to a file in the data folder
// and to the clipboard. Import reads such text from the clipboard or from a file dropped on
// the window, checks it as a loaded save is checked, asks, and starts the main scene again
// from it, the current save kept beside it first. Refused text changes nothing.
class SaveTransferManager : public platform::Behaviour {
public:
    static SaveTransferManager* instance;
    // The scene started again over an imported save.
    static constexpr const char* MAIN_SCENE = "Main";

    // The panel over every popup that asks or tells, its words and its buttons: Import and
    // Cancel while it asks, OK while it tells.
    platform::SceneObject* panelSaveTransfer = nullptr;
    platform::Text* textSaveTransfer = nullptr;
    platform::SceneObject* btnImportConfirm = nullptr;
    platform::SceneObject* btnImportCancel = nullptr;
    platform::SceneObject* btnSaveTransferOk = nullptr;

    void OnClickExportSave();
    // Offers the clipboard's text for import.
    void OnClickImportSave();
    // Offers a file's text for import, as a file dropped on the window is.
    void ImportFile(const std::filesystem::path& path);
    // The player's answer to the question.
    void OnClickImportConfirm();
    void OnClickImportCancel();
    void OnClickSaveTransferOk();
    // The back key answers no, or closes the message; false when the box is not shown.
    bool CloseByBackKey();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void Offer(std::string_view text);
    void Tell(const std::string& message);
    void ShowPanel(bool isAsking, const std::string& words);

    // The record offered, while the question is open.
    std::optional<GameData> m_pending;
    // Confirmed: written over the save when this scene ends, so that nothing later in the
    // frame that asked for the new scene saves the old record over it.
    std::optional<GameData> m_confirmed;
    std::filesystem::path m_confirmedFolder;
    std::chrono::sys_seconds m_confirmedTime{};

    // How the import went, for the next main scene to tell first.
    struct Outcome {
        bool isImported = false;
        std::string keptName; // the previous save's file; empty when there was none
        std::string error;
    };
    static std::optional<Outcome> s_outcome;
};
