#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/state/GameData.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Animator;
class Camera;
class Image;
class SceneObject;
class ScrollContent;
class Text;
} // namespace platform

// The upgrade popup's five pages, one per equipment line: the tabs, the line's shop list
// (refreshed every frame while its page shows, scrolled to the level in use when the page
// opens), a stage picturing the equipment at a level and a line comparing the value in use
// with the value at that level. Opening a page applies the line's level locks. Pointing at
// a row of the list previews its level; the pointer leaving the rows shows the level in use.
class PreviewManager : public platform::Behaviour {
public:
    // Page index of previewGrp, menus, menuSelect, scrollContent and textPoint.
    static constexpr int POPUP_DRILL = 0;
    static constexpr int POPUP_POWER = 1;
    static constexpr int POPUP_ENGINE = 2;
    static constexpr int POPUP_FACTORY = 3;
    static constexpr int POPUP_CARGO = 4;
    static constexpr int PAGE_CNT = 5;

    // A stage camera's placement by level: x and y its local position, z its size.
    struct PreivewCamPos {
        std::vector<platform::Vector3> posAndCamSize;
    };

    static PreviewManager* instance;

    // The stages: the drilling ship (drill, power and engine together), the factory, the cargo.
    platform::SceneObject* preivewDrill = nullptr;
    platform::SceneObject* preivewFactory = nullptr;
    platform::SceneObject* prievewCargo = nullptr;
    std::vector<platform::SceneObject*> previewGrp;
    // Layer n of each draws the look of level n.
    platform::Animator* animEngine = nullptr;
    platform::Animator* animPower = nullptr;
    platform::Animator* animDrill = nullptr;
    platform::Animator* animFactory = nullptr;
    platform::Animator* animCargo = nullptr;
    // Tabs; a tab's image is disabled while it is selected, and its mark shows.
    std::vector<platform::Image*> menus;
    std::vector<platform::SceneObject*> menuSelect;
    // Row height of the shop lists.
    float scrollBaseGabY = 154.49994f;
    std::vector<platform::ScrollContent*> scrollContent;
    platform::Camera* preivewCamFactory = nullptr;
    platform::Camera* preivewCamCargo = nullptr;
    PreivewCamPos preivewCamPosFactory;
    PreivewCamPos preivewCamPosCargo;
    std::vector<platform::Text*> textPoint;
    std::string sb;

    // Opens the page of one line ("upgradeDrill" ... "upgradeCargo"); any other name only
    // resets the tabs and hides the pages.
    void ShowPopup(const std::string& name);
    // Hides the pages and the stages.
    void ShowOff();
    // Shows a line at a level: the page name, "_" and the level ("upgradeDrill_3"). A name
    // that asks for no level of a line is ignored.
    void ShowPreview(const std::string& name);

    // The level locks of a line's record, through the economy's rules: the last level opens
    // once every other is bought; levels from entry stLv on wait for lab labIdx.
    void CheckBodyOpen(std::vector<GameDataState>& list);
    void CheckLabOpen(int labIdx, int stLv, std::vector<GameDataState>& list);
    void CheckLabOpen(int labIdx, int stLv, std::vector<GameDataState>& list, int pKind);

    void SelectMenu(int kind);
    // Scrolls the list so that level lv's row is at its top, `min` .. `max` being how far
    // down the list may scroll.
    void SetScroll(platform::ScrollContent* rect, int lv, float min, float max);
    // Weights the animator's layers so that only layer lv (and the base layer) shows.
    void SetPreviewLv(platform::Animator* anim, int lv);
    // The comparison line of page kind: the value in use and the value at level lv.
    void SetPreviewValue(int kind, int lv);
    // Places the stage camera as the entry for level lv says; a level without one is ignored.
    void SetPreviewCam(platform::Camera* cam, const PreivewCamPos& pos, int lv);

    // The text of table column "power" of line kind at a level, as the comparison shows it.
    std::string PowerText(int kind, int lv) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // The level in use of page kind's line.
    static int CurrentLevel(int kind);
    // The stage and comparison line of page kind at level lv, without a sound.
    void PreviewLevel(int kind, int lv);
    // Rewrites the shop list of page kind.
    static void RefreshList(int kind);
    // Previews the row under the pointer, or the level in use once it leaves the rows.
    void FollowPointer(int kind);
    // The level of the row of page kind's list at a canvas point; nothing off the rows.
    std::optional<int> RowLevelAt(int kind, const platform::Vector2& point) const;

    // What the pointer was last looked at over: the page, the point and the list's scroll.
    int m_iPointerPage = -1;
    platform::Vector2 m_lastPointer;
    float m_fLastScroll = 0.0f;
    // The level shown because the pointer rests on its row.
    std::optional<int> m_iHoverLv;
};
