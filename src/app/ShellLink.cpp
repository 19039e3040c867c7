/*
 * Gives the game its two shell panels and fills its links with small closures that forward to the
 * sound, tip and worker managers. The last step makes the object that serves calls in the other
 * direction. The closures hold raw pointers and follow them only when called, so the three
 * managers must outlive every use of the links.
 */
#include "app/ShellLink.h"

#include "app/GameManagerShellLink.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TipManager.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Scene.h"

using platform::SceneObject;

void LinkShell(platform::Scene& scene, SceneObject* controllers, GameManager& game,
               const ShellObjects& shell) {
    game.Panel_Op = shell.Panel_Op;
    game.Panel_upgradeEff = shell.Panel_upgradeEff;
    WorldLinks& links = game.links;
    SoundManager* sound = shell.soundManager;
    links.PlayEffect = [sound](int idx) { sound->PlayEffect(idx); };
    links.SetBGM = [sound](int stage) { sound->SetBGM(stage); };
    TipManager* tips = shell.tipManager;
    links.SetEventTip = [tips](int idx) { tips->SetEventTip(idx); };
    links.SetEventTipOFF = [tips](int idx) { tips->SetEventTipOFF(idx); };
    links.SetEventTipOFFAll = [tips] { tips->SetEventTipOFF(); };
    links.AddTipMaxIdx = [tips] { tips->AddTipMaxIdx(); };
    WorkerGrpManager* workers = shell.workerGrpManager;
    links.SetDelaySpeed = [workers](float speed) { workers->SetDelaySpeed(speed); };
    links.SetWorker = [workers] { workers->SetWorker(); };
    // Switches the group's own object, so the workers under it appear and disappear together.
    links.ShowWorkers = [workers](bool isOn) { workers->Owner().SetActive(isOn); };
    scene.CreateObject("GameManagerShellLink", controllers)->AddComponent<GameManagerShellLink>();
}
