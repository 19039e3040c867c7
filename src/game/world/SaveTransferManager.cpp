/*
 * Exports the record as text and imports such text over the current save. An import passes through
 * Offer, which parses and asks, OnClickImportConfirm, which saves and reloads the main scene,
 * OnDestroy, which replaces the save file, and OnFirstFrame in the new scene, which tells the
 * result. The record waits in m_pending while the question is open and in m_confirmed until the
 * old scene ends.
 */
#include "game/world/SaveTransferManager.h"

#include <chrono>
#include <numeric>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/shell/SoundManager.h"
#include "game/state/SaveFile.h"
#include "game/state/SaveText.h"
#include "platform/core/Clipboard.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"
#include "platform/storage/AtomicFile.h"

namespace {

constexpr int TEXT_EXPORTED = 1706;
constexpr int TEXT_EXPORTED_NO_CLIPBOARD = 1707;
constexpr int TEXT_EXPORT_FAILED = 1708;
constexpr int TEXT_CLIPBOARD_EMPTY = 1709;
constexpr int TEXT_NOT_A_SAVE = 1710;
constexpr int TEXT_UNUSABLE = 1711;
constexpr int TEXT_UNREADABLE_FILE = 1712;
constexpr int TEXT_ASK_IMPORT = 1713;
constexpr int TEXT_IMPORT_FAILED = 1715;
constexpr int TEXT_IMPORTED = 1716;
constexpr int TEXT_IMPORTED_FIRST = 1717;

std::string TextValue(int idx) {
    return TextManager::instance ? TextManager::instance->GetTextValue(idx) : std::string();
}

std::string TextWith(int idx, std::string_view value) {
    return TextManager::Replace(TextValue(idx), "%s", value);
}

void ClickSound() {
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(0);
    }
}

} // namespace

SaveTransferManager* SaveTransferManager::instance = nullptr;
// Static, because the instance that fills it in OnDestroy is gone when the next one reads it.
std::optional<SaveTransferManager::Outcome> SaveTransferManager::s_outcome;

void SaveTransferManager::OnCreate() {
    RegisterInstance(instance);
}

void SaveTransferManager::OnFirstFrame() {
    // The exchange empties s_outcome, so a later scene does not tell the same result again.
    if (const std::optional<Outcome> outcome = std::exchange(s_outcome, std::nullopt)) {
        if (!outcome->isImported) {
            Tell(TextWith(TEXT_IMPORT_FAILED, outcome->error));
        } else if (outcome->keptName.empty()) {
            Tell(TextValue(TEXT_IMPORTED_FIRST));
        } else {
            Tell(TextWith(TEXT_IMPORTED, outcome->keptName));
        }
    }
}

void SaveTransferManager::OnFrame() {
    const std::vector<std::string>& dropped = GetServices().input->DroppedFiles();
    // Several files at once: the last one is offered.
    if (!dropped.empty() && !m_confirmed) {
        ImportFile(dropped.back());
    }
}

void SaveTransferManager::OnClickExportSave() {
    ClickSound();
    const GameDataManager& owner = *GameDataManager::instance;
    const std::string text = SaveText::Write(owner.gameData);
    std::filesystem::path path;
    std::string error;
    if (!SaveFile(owner.dataFolder).WriteExport(text, owner.SaveTime(), path, error)) {
        Tell(TextWith(TEXT_EXPORT_FAILED, error));
        return;
    }
    // The file is already written here, so a clipboard failure only changes the message, which
    // names the file either way.
    const bool isCopied = GetServices().clipboard->SetText(text);
    Tell(TextWith(isCopied ? TEXT_EXPORTED : TEXT_EXPORTED_NO_CLIPBOARD, path.string()));
}

void SaveTransferManager::OnClickImportSave() {
    ClickSound();
    const std::optional<std::string> text = GetServices().clipboard->GetText();
    if (!text) {
        Tell(TextValue(TEXT_CLIPBOARD_EMPTY));
        return;
    }
    Offer(*text);
}

void SaveTransferManager::ImportFile(const std::filesystem::path& path) {
    const AtomicFile::ReadResult read = AtomicFile::Read(path, SaveText::MAX_SIZE);
    if (read.status != AtomicFile::ReadResult::Status::Ok) {
        Tell(TextWith(TEXT_UNREADABLE_FILE, read.error));
        return;
    }
    // The view borrows read.bytes, which lives until Offer returns.
    Offer(std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()));
}

void SaveTransferManager::Offer(std::string_view text) {
    SaveText::ReadResult read = SaveText::Read(text);
    if (!read.ok()) {
        Tell(TextWith(read.fault == SaveText::ReadResult::Fault::Unusable ? TEXT_UNUSABLE : TEXT_NOT_A_SAVE,
                      read.reason));
        return;
    }
    const GameData& data = read.data;
    // Adds up all the distances; the 0.0 start makes the sum a double, so 12.5 and 7.5 give 20.0
    // with no fraction cut.
    const double kilometres = std::accumulate(data.m_fKMeter.begin(), data.m_fKMeter.end(), 0.0);
    const NumberManager& numbers = *NumberManager::instance;
    std::string question =
        TextManager::Replace(TextValue(TEXT_ASK_IMPORT), "%s", numbers.GetNumber(data.m_dUserGold, true));
    question = TextManager::Replace(std::move(question), "%d", numbers.GetThousandCommaText(kilometres));
    // Moved only now, because data refers to read.data and the question above needed its figures.
    m_pending = std::move(read.data);
    ShowPanel(true, question);
}

void SaveTransferManager::OnClickImportConfirm() {
    ClickSound();
    if (!m_pending) {
        return;
    }
    GameDataManager& owner = *GameDataManager::instance;
    // The save kept beside the imported one holds the progress up to now.
    owner.Save();
    // Emptying m_pending makes a second confirm return early.
    m_confirmed = std::exchange(m_pending, std::nullopt);
    // Folder and time are copied so that OnDestroy does not need GameDataManager while the scene
    // is being torn down.
    m_confirmedFolder = owner.dataFolder;
    m_confirmedTime = owner.SaveTime();
    panelSaveTransfer->SetActive(false);
    if (!Owner().GetScene().LoadScene(MAIN_SCENE)) {
        // The scene stays, so the record is dropped; otherwise OnDestroy would still write it over
        // the save whenever this scene ended. Tell shows the panel again, which was hidden above.
        m_confirmed.reset();
        Tell(TextWith(TEXT_IMPORT_FAILED, "no main scene"));
    }
}

void SaveTransferManager::OnDestroy() {
    if (!m_confirmed) {
        return;
    }
    std::filesystem::path kept;
    Outcome outcome;
    outcome.isImported =
        SaveFile(m_confirmedFolder).Replace(*m_confirmed, m_confirmedTime, kept, outcome.error);
    // An empty kept path gives an empty name, by which OnFirstFrame knows there was no earlier
    // save.
    outcome.keptName = kept.filename().string();
    s_outcome = std::move(outcome);
    m_confirmed.reset();
}

void SaveTransferManager::OnClickImportCancel() {
    ClickSound();
    m_pending.reset();
    panelSaveTransfer->SetActive(false);
}

void SaveTransferManager::OnClickSaveTransferOk() {
    ClickSound();
    panelSaveTransfer->SetActive(false);
}

bool SaveTransferManager::CloseByBackKey() {
    if (panelSaveTransfer == nullptr || !panelSaveTransfer->ActiveSelf()) {
        return false;
    }
    // Backing out must drop the record as Cancel does; for a plain message there is none and this
    // does nothing.
    m_pending.reset();
    panelSaveTransfer->SetActive(false);
    return true;
}

void SaveTransferManager::Tell(const std::string& message) {
    // Any message replaces an open question, so its record goes too: dropping a bad file while
    // being asked cancels the earlier offer.
    m_pending.reset();
    ShowPanel(false, message);
}

void SaveTransferManager::ShowPanel(bool isAsking, const std::string& words) {
    textSaveTransfer->SetText(words);
    btnImportConfirm->SetActive(isAsking);
    btnImportCancel->SetActive(isAsking);
    btnSaveTransferOk->SetActive(!isAsking);
    panelSaveTransfer->SetActive(true);
}
