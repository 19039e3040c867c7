/*
 * Sets up one run of the game and carries it from the first frame to the closing report. Create
 * checks the tables, the data folder and the services in turn, then registers the two scenes,
 * which are loaded only on the first StepFrame. Each frame is a BeginFrame followed by a
 * StepFrame, and the frame counter and the first script error that BeginFrame records decide
 * whether StepFrame lets the loop go on. Finish gathers dump, save and script failures into one
 * result.
 */
#include "app/GameSession.h"

#include <fstream>

#include "app/DataCheck.h"
#include "app/MainScene.h"
#include "app/TitleScene.h"
#include "game/data/GameDataManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneDump.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"

// The runner reads the m_services member because the parameter has already been moved from, so
// m_services must stay declared before m_runner. m_locate captures `this`, so the session must not
// change its address.
GameSession::GameSession(const CommandLineOptions& options, std::unique_ptr<GameServices> services)
    : m_options(options), m_services(std::move(services)),
      m_runner(std::make_unique<platform::SceneRunner>(m_services->Get())),
      m_locate([this](const std::string& path, std::string& problem) { return Locate(path, problem); }) {}

std::unique_ptr<GameSession> GameSession::Create(const CommandLineOptions& options, std::string& error) {
    // A malformed table stops the game before it starts, naming the file, row and column.
    std::string report;
    if (const auto fault = CheckGameData(options.assets, report)) {
        error = *fault;
        return nullptr;
    }
    MainScene::Config config;
    if (options.assets) {
        config.assets = *options.assets;
    }
    config.dataFolder = DataFolder::Resolve("stratovex", options.dataFolder.value_or(std::string()));
    if (!DataFolder::Ensure(config.dataFolder)) {
        error = "cannot create the data folder " + config.dataFolder.string();
        return nullptr;
    }
    auto services = GameServices::Create(options, config.dataFolder, error);
    if (!services) {
        return nullptr;
    }
    std::unique_ptr<GameSession> session(new GameSession(options, std::move(services)));
    session->m_runner->RegisterScene(MainScene::NAME,
                                     [config](platform::Scene& scene) { MainScene::Build(scene, config); });
    TitleScene::Config title;
    title.assets = config.assets;
    title.dataFolder = config.dataFolder;
    session->m_runner->RegisterScene(TitleScene::NAME,
                                     [title](platform::Scene& scene) { TitleScene::Build(scene, title); });
    return session;
}

std::optional<platform::Vector2> GameSession::Locate(const std::string& path, std::string& problem) const {
    const platform::SceneObject* object = m_runner->GetScene().Find(path);
    if (!object) {
        problem = "no such object";
        return std::nullopt;
    }
    if (!object->ActiveInHierarchy()) {
        problem = "it is hidden";
        return std::nullopt;
    }
    // A click lands on the middle: a rect at 300, 356 of size 64 by 40 gives 332, 376.
    const platform::Rect rect = object->CanvasRect();
    return platform::Vector2{rect.x + rect.w / 2, rect.y + rect.h / 2};
}

bool GameSession::IsAtTitle() const {
    if (!isStarted) {
        return !m_options.isSkipTitle;
    }
    return m_runner->GetScene().Name() == TitleScene::NAME;
}

void GameSession::BeginFrame() {
    ++m_iFrame;
    std::string error;
    // Only the first failure is kept; later ones usually follow from it.
    if (!m_services->BeginInput(m_iFrame, m_locate, error) && m_sScriptError.empty()) {
        m_sScriptError = error;
    }
}

bool GameSession::StepFrame(float measuredSeconds) {
    if (!isStarted) {
        // The first scene starts here, not at Create, so that its sound sources play on the
        // device the windowed build plugs in after Create.
        isStarted = true;
        m_runner->LoadScene(m_options.isSkipTitle ? MainScene::NAME : TitleScene::NAME);
    }
    m_runner->StepFrame(measuredSeconds);
    m_services->EndFrame();
    // m_iFrame counts from 1, so with a limit of 3 the third StepFrame still runs in full and then
    // returns false.
    const bool isLimitReached = m_options.frames && m_iFrame >= *m_options.frames;
    return !m_services->App().IsQuitRequested() && !isLimitReached && m_sScriptError.empty();
}

bool GameSession::Finish(std::string& error) {
    // A repeated call sends no second quit notice and returns true without touching `error`, so
    // the first call's result is the one to report.
    if (isFinished) {
        return true;
    }
    isFinished = true;
    m_runner->NotifyQuit();
    // Read after NotifyQuit, so that a save failure recorded while the quit notices run is still
    // seen.
    const GameDataManager* owner = GameDataManager::instance;
    const bool isSaveLost = owner != nullptr && owner->isSaveFailing;
    const std::string saveError = isSaveLost ? "the last save failed: " + owner->lastSaveError : "";
    if (m_options.dumpScene) {
        std::ofstream out(*m_options.dumpScene, std::ios::binary | std::ios::trunc);
        out << platform::SceneDump::Write(m_runner->GetScene());
        // Closing flushes the buffer, so a write error that shows up only then is caught by the
        // test below.
        out.close();
        if (!out) {
            error = "cannot write the scene dump to " + *m_options.dumpScene;
            return false;
        }
    }
    if (isSaveLost) {
        error = saveError;
        return false;
    }
    error = m_sScriptError;
    return m_sScriptError.empty();
}
