/*
 * Builds the skill controls of the main screen and stores the created images, labels and objects
 * in the fields of the two skill managers, which are reached through SkillsParents. The work runs
 * in one pass: a row of three timed-skill buttons, then the one-touch icon, then the contents of
 * its popup. Button presses look up the managers' static instances at the moment of the press, so
 * the callbacks hold no pointers of their own. The pointers in SkillsParents are used without null
 * checks, so the caller has to fill them all beforehand.
 */
#include "app/SkillsSceneBuilder.h"
#include "app/UiPalette.h"

#include <array>
#include <string>

#include "app/MainSceneCaptions.h"
#include "app/MainSceneLayout.h"
#include "app/art/SpriteIds.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillOneTouchManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AnimatorController.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

using platform::Color;
using platform::SceneObject;
using UiPalette::BUTTON_BLUE;
using UiPalette::BUTTON_GREEN;
using UiPalette::DIM;
using UiPalette::PANEL_DARK;
using UiPalette::WHITE;

constexpr float ICON = 62;
constexpr float SKILL_TOP = 308;
// The left edges are 72 apart. With icons 62 wide that leaves 10 between neighbours, and the ready
// rings, which reach 4 past each side, still keep 2 between them.
constexpr std::array<float, 3> SKILL_LEFT{1062, 1134, 1206};
constexpr int TEXT_ONE_TOUCH_TITLE = 1282;
// The attention pulse of the one-touch icon.
constexpr float PULSE_SECONDS = 1.2f;

std::shared_ptr<const platform::AnimatorController> Pulse() {
    using Property = platform::AnimationClip::Property;
    auto pulse = std::make_shared<platform::AnimationClip>("OneTouchPulse", PULSE_SECONDS, true);
    // The first and last keys are both 1, so the pulse can repeat without a jump. The peak falls
    // at half the length, 0.6 seconds.
    const std::vector<platform::AnimationClip::Key> keys{
        {0.0f, 1.0f}, {PULSE_SECONDS / 2, 1.12f}, {PULSE_SECONDS, 1.0f}};
    // The tweens address their target by object name, so this string has to match the badge that
    // OneTouchIcon creates under the animated button. Both axes take the same keys, which keeps
    // the badge's proportions.
    pulse->Tween("trfStarBg", Property::ScaleX, keys);
    pulse->Tween("trfStarBg", Property::ScaleY, keys);
    pulse->isFlashing = true;
    auto controller = std::make_shared<platform::AnimatorController>("OneTouchStar");
    controller->AddLayer("Base").states.push_back({"idle", pulse});
    return controller;
}

class Builder {
public:
    Builder(platform::Scene& scene, const SkillsParents& parents) : m_layout(scene), m_parents(parents) {}

    void Build() {
        SkillManager& skills = *m_parents.skills;
        // The row starts at the HUD's origin, so the coordinates Skill uses for its direct
        // children are HUD coordinates as well.
        SceneObject* row = m_layout.Object("Skills", m_parents.hud, {0, 0, 1280, 720});
        // The last five arguments are references to the manager's own fields; Skill assigns them
        // as it creates each part.
        Skill(
            row, 0, "Gold", SpriteIds::SKILL_DRILL, [] { SkillManager::instance->OnClickGold(); },
            skills.imageIconGold, skills.imageIconGold2, skills.textGoldTime, skills.imageSkillGoldStar,
            skills.textGoldStar);
        Skill(
            row, 1, "Auto", SpriteIds::SKILL_AUTO, [] { SkillManager::instance->OnClickAuto(); },
            skills.imageIconAuto, skills.imageIconAuto2, skills.textAutoTime, skills.imageSkillAutoStar,
            skills.textAutoStar);
        Skill(
            row, 2, "Speed", SpriteIds::SKILL_CARGO, [] { SkillManager::instance->OnClickSpeed(); },
            skills.imageIconSpeed, skills.imageIconSpeed2, skills.textSpeedTime, skills.imageSkillSpeedStar,
            skills.textSpeedStar);
        OneTouchIcon();
        OneTouchPopup();
    }

private:
    // One skill: a dim copy of the icon under the icon whose fill shows the time left, the
    // ready ring, the time, the recharging label and the skip price under it.
    void Skill(SceneObject* parent, int i, const std::string& word, const char* sprite,
               std::function<void()> onClick, platform::Image*& icon, SceneObject*& readyMark,
               platform::Text*& time, platform::Image*& star, platform::Text*& starText) {
        const float x = SKILL_LEFT[std::size_t(i)];
        // Only this dim base carries the Button. The icon, the ring and the charging label are its
        // children, placed relative to its corner.
        platform::Image* base =
            m_layout.Panel("Button_Skill" + word, parent, {x, SKILL_TOP, ICON, ICON}, DIM, sprite);
        base->Owner().AddComponent<platform::Button>()->onClick = std::move(onClick);
        icon = m_layout.Panel("imageIcon" + word, &base->Owner(), {0, 0, ICON, ICON}, WHITE, sprite);
        // As the filled sector shrinks, the dim base of the same size shows through in the part
        // left open.
        icon->fillMethod = platform::Image::FillMethod::Radial360;
        // The icon covers the base exactly, so it is kept out of hit testing and presses meet the
        // object that has the Button.
        icon->raycastTarget = false;
        platform::Image* ready = m_layout.Panel("imageIcon" + word + "2", &base->Owner(),
                                                {-4, -4, ICON + 8, ICON + 8}, WHITE, SpriteIds::SKILL_READY);
        ready->raycastTarget = false;
        readyMark = &ready->Owner();
        platform::Text* charging = m_layout.Label("textCharging[" + std::to_string(i) + "]", &base->Owner(),
                                                  {-6, 20, ICON + 12, 22}, 13);
        // Appended, not stored by index: entry i belongs to skill i only while the list starts
        // empty and Build calls Skill in the order 0, 1, 2.
        m_parents.skills->textCharging.push_back(charging);
        // The time and the price hang from the row, not from the button, so x and SKILL_TOP are
        // added here. For skill 1, x is 1134: the time label starts at 1130, the star at 1142, and
        // the price at 1158, where the 16-wide star ends.
        time =
            m_layout.Label("text" + word + "Time", parent, {x - 4, SKILL_TOP + ICON + 1, ICON + 8, 22}, 17);
        star = m_layout.Panel("imageSkill" + word + "Star", parent, {x + 8, SKILL_TOP + ICON + 24, 16, 16},
                              WHITE, SpriteIds::STAR);
        star->raycastTarget = false;
        starText =
            m_layout.Label("text" + word + "Star", parent, {x + 24, SKILL_TOP + ICON + 21, 34, 22}, 15);
        // The skip price shows once a run has ended.
        star->enabled = false;
        // The star is hidden by disabling its image, the price by deactivating its whole object,
        // so showing the pair again takes both kinds of switch.
        starText->Owner().SetActive(false);
    }

    // The one-touch icon: it opens the skill's popup, counts a run down and pulses while idle.
    void OneTouchIcon() {
        SkillOneTouchManager& oneTouch = *m_parents.oneTouch;
        // The top edge at 414 clears the price labels of the row above, which end at 308 + 62 + 21
        // + 22 = 413.
        platform::Image* back =
            m_layout.Panel("Button_OneTouch", m_parents.hud, {1062, 414, 204, 70}, PANEL_DARK);
        back->Owner().AddComponent<platform::Button>()->onClick = [] {
            GameManager::instance->ShowPopup("touchskill");
        };
        // The badge behind the icon pulses about its centre; the icon over it shows the time left.
        SceneObject* bg =
            &m_layout.Panel("trfStarBg", &back->Owner(), {4, 4, 62, 62}, DIM, SpriteIds::SKILL_ONE_TOUCH)
                 ->Owner();
        // With the pivot in the middle, scaling grows the badge evenly to all sides. The position
        // then has to name the centre, 4 + 62 / 2 = 35 on each axis, or the badge would sit half
        // its size away from the icon.
        bg->pivot = {0.5f, 0.5f};
        bg->localPosition = {4 + 31, 4 + 31, 0.0f};
        oneTouch.trfStarBg = bg;
        // Same sprite and rectangle as the badge, so a full icon hides it at rest. At the peak of
        // the pulse the badge is 62 * 1.12 = 69.4 wide and shows about 3.7 beyond each edge.
        oneTouch.imageIcon =
            m_layout.Panel("imageIcon", &back->Owner(), {4, 4, 62, 62}, WHITE, SpriteIds::SKILL_ONE_TOUCH);
        oneTouch.imageIcon->fillMethod = platform::Image::FillMethod::Radial360;
        oneTouch.imageIcon->raycastTarget = false;
        platform::Text* name = m_layout.Label("name", &back->Owner(), {70, 4, 130, 30}, 15);
        m_parents.captions->Add(name, TEXT_ONE_TOUCH_TITLE);
        oneTouch.textTime = m_layout.Label("textTime", &back->Owner(), {70, 34, 130, 32}, 22);
        oneTouch.textTime->Owner().SetActive(false);
        oneTouch.animStar = m_layout.AnimatorOf(&back->Owner(), Pulse());
    }

    // The popup: running time, what the skill does, the advert button and the upgrade.
    void OneTouchPopup() {
        SkillOneTouchManager& oneTouch = *m_parents.oneTouch;
        SceneObject* popup = m_parents.touchSkillPopup;
        // The popup's own title label takes the controller's title text.
        oneTouch.textTitle = m_parents.touchSkillTitle;
        // The popup's contents are centred on x = 450: the icon spans 390 to 510, the info labels
        // 50 to 850, and the buttons 110 to 430 and 470 to 790.
        m_layout.Panel("icon", popup, {390, 70, 120, 120}, WHITE, SpriteIds::SKILL_ONE_TOUCH);
        oneTouch.textInfo = m_layout.Label("textInfo", popup, {50, 200, 800, 44}, 24);
        oneTouch.textInfo2 = m_layout.Label("textInfo2", popup, {50, 250, 800, 80}, 18);
        // The last argument receives the caption label that ButtonBox makes; the single space
        // holds its place until the manager writes the text.
        m_layout.ButtonBox(
            "Button_Watch", popup, {110, 370, 320, 90}, BUTTON_GREEN,
            [] { SkillOneTouchManager::instance->OnClickOneTouch(); }, " ", 20, &oneTouch.textBtn1);
        platform::Button* upgrade =
            m_layout.ButtonBox("Button_Upgrade", popup, {470, 370, 320, 90}, BUTTON_BLUE,
                               [] { SkillOneTouchManager::instance->OnClickOneTouchUpgrade(); });
        // This button holds two lines, so its label is added by hand: the text takes 6 to 56 and
        // the price group starts right below, at 56.
        oneTouch.textBtn2 = m_layout.Label("textBtn2", &upgrade->Owner(), {0, 6, 320, 50}, 18);
        SceneObject* price = m_layout.Object("price", &upgrade->Owner(), {120, 56, 120, 30});
        m_layout.Panel("star", price, {0, 2, 26, 26}, WHITE, SpriteIds::STAR)->raycastTarget = false;
        oneTouch.textStar = m_layout.Label("textStar", price, {32, 0, 88, 30}, 20);
        oneTouch.textStar->SetAlignment(platform::Text::HAlign::Left, platform::Text::VAlign::Middle);
    }

    MainSceneLayout m_layout;
    // A reference, not a copy: the builder is a temporary inside BuildSkillsScene, so the caller's
    // struct outlives it.
    const SkillsParents& m_parents;
};

} // namespace

void BuildSkillsScene(platform::Scene& scene, const SkillsParents& parents) {
    Builder(scene, parents).Build();
}
