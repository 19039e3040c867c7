/*
 * Shows the player's achievements and best scores in one panel over the game, whenever the local
 * social platform has a view request waiting. Attach builds the whole panel once and leaves it
 * hidden, with a row for each achievement and a label for each score a profile can hold. OnFrame
 * then polls for requests, and the matching Show method rewrites the texts from the current
 * profile, selects one of the two halves and activates the panel. Closing only hides it, so the
 * same objects serve the next request.
 */
#include "app/SocialViews.h"
#include "app/UiPalette.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "app/MainSceneLayout.h"
#include "app/art/SpriteIds.h"
#include "game/data/TextManager.h"
#include "game/quests/AchievementTable.h"
#include "game/quests/SocialManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Services.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/Text.h"
#include "platform/services/LocalSocialPlatform.h"
#include "platform/services/SocialProfile.h"

namespace {

using platform::Color;
using HAlign = platform::Text::HAlign;
using VAlign = platform::Text::VAlign;
using UiPalette::BAR;
using UiPalette::BUTTON_RED;
using UiPalette::PANEL_POPUP;
using UiPalette::ROW_DONE;
using UiPalette::SHADE_POPUP;
using UiPalette::TEXT_GOLD;
using UiPalette::TEXT_GREY;

constexpr int TEXT_ACHIEVEMENTS = 1450;
constexpr int TEXT_LEADERBOARD = 1451;
constexpr int TEXT_UNLOCKED = 1452;
constexpr int TEXT_PERCENT = 1453;
constexpr int TEXT_NOT_STARTED = 1454;
constexpr int TEXT_SCORE_ROW = 1455;
constexpr int TEXT_NO_SCORES = 1456;
constexpr int TEXT_POINTS = 1469;
constexpr int TEXT_TITLE_FIRST = 1470;
// Titles and descriptions are numbered by achievement index from their first number.
// TEXT_BEST_SCORES already takes 1549, so the descriptions have room for 39 achievements, 1510 to
// 1548.
constexpr int TEXT_INFO_FIRST = 1510;
constexpr int TEXT_BEST_SCORES = 1549;
constexpr float WIDTH = 900;
constexpr float LIST_TOP = 64;
constexpr float LIST_HEIGHT = 480;

// Needs the text manager to exist. Attach sets no text through it; only the Show methods do.
const std::string& TextValue(int idx) {
    return TextManager::instance->GetTextValue(idx);
}

std::string RowName(const char* field, int i) {
    return std::string(field) + "[" + std::to_string(i) + "]";
}

} // namespace

void SocialViews::Attach(platform::Scene& scene, platform::SceneObject* parent) {
    // The cast gives null both for a missing service and for another kind of platform. Nothing is
    // created then, so each component made here has its m_platform set and OnFrame can use it
    // unchecked.
    auto* social = dynamic_cast<platform::LocalSocialPlatform*>(scene.GetServices().social);
    if (!social) {
        return;
    }
    MainSceneLayout layout(scene);
    // The component gets an object of its own beside the panel, so hiding the panel leaves the
    // object that polls for requests active.
    auto* views = scene.CreateObject("SocialViews", parent)->AddComponent<SocialViews>();
    views->m_platform = social;
    views->m_panel = &layout.Panel("socialView", parent, {0, 0, 1280, 720}, SHADE_POPUP)->Owner();
    // Centred on the screen: 190 + 900 + 190 = 1280 and 80 + 560 + 80 = 720.
    platform::SceneObject* frame =
        &layout.Panel("frame", views->m_panel, {190, 80, WIDTH, 560}, PANEL_POPUP)->Owner();
    views->m_title = layout.Label("title", frame, {0, 8, WIDTH, 44}, 28);
    // The callback keeps a bare pointer to the component, which therefore has to live as long as
    // the button.
    layout.ButtonBox(
        "Button_Close", frame, {846, 10, 44, 44}, BUTTON_RED, [views] { views->Close(); }, "X", 24);

    // The achievements: one row each in a list that scrolls.
    views->m_achievements = layout.Object("achievements", frame, {20, LIST_TOP, WIDTH - 40, LIST_HEIGHT});
    views->m_achievements->AddComponent<platform::ScrollView>();
    const float listHeight = float(AchievementTable::COUNT * ROW_HEIGHT);
    platform::SceneObject* content =
        layout.Object("content", views->m_achievements, {0, 0, WIDTH - 40, listHeight});
    auto* scroll = content->AddComponent<platform::ScrollContent>();
    // At y = 0 the top of the list shows; at the minimum its last row meets the window's lower
    // edge. Twenty rows, for example, would be 1280 high and give 480 - 1280 = -800. The minimum
    // stays below the maximum only from 8 rows on, where 8 * 64 = 512 exceeds the window.
    scroll->minPosition = {0.0f, LIST_HEIGHT - listHeight};
    scroll->maxPosition = {0.0f, 0.0f};
    for (int k = 0; k < AchievementTable::COUNT; ++k) {
        platform::SceneObject* row =
            &layout
                 .Panel(RowName("achievement", k), content,
                        {0, float(k * ROW_HEIGHT), WIDTH - 40, ROW_HEIGHT - 6}, BAR, SpriteIds::PANEL)
                 ->Owner();
        // The labels sit directly under the row's panel because ShowAchievements reaches the row's
        // background through the title's parent; an object in between would break that lookup.
        AchievementRow parts{layout.Label("title", row, {14, 4, 560, 30}, 20),
                             layout.Label("info", row, {14, 32, 560, 24}, 15),
                             layout.Label("progress", row, {580, 0, 260, ROW_HEIGHT - 6}, 17)};
        parts.title->SetAlignment(HAlign::Left, VAlign::Middle);
        parts.info->SetAlignment(HAlign::Left, VAlign::Middle);
        parts.info->SetColor(TEXT_GREY);
        parts.progress->SetAlignment(HAlign::Right, VAlign::Middle);
        // Pushed in achievement order, so m_rows[k] is the row of achievement k.
        views->m_rows.push_back(parts);
    }

    // The leaderboard: the best scores, best first.
    views->m_leaderboard = layout.Object("leaderboard", frame, {20, LIST_TOP, WIDTH - 40, LIST_HEIGHT});
    views->m_subtitle = layout.Label("subtitle", views->m_leaderboard, {0, 0, WIDTH - 40, 30}, 20);
    views->m_subtitle->SetColor(TEXT_GOLD);
    for (std::size_t i = 0; i < platform::SocialProfile::MAX_SCORES; ++i) {
        // Rows are 36 apart. Ten of them fit above the points note at 420: the tenth ends at 40 +
        // 9 * 36 + 34 = 398.
        views->m_scores.push_back(layout.Label(RowName("score", int(i)), views->m_leaderboard,
                                               {80, 40 + float(i) * 36, 700, 34}, 20));
        views->m_scores.back()->SetAlignment(HAlign::Left, VAlign::Middle);
    }
    // Shares its place with the score rows, which works because it is shown only when there are no
    // scores and those rows are all hidden.
    views->m_noScores = layout.Label("noScores", views->m_leaderboard, {0, 120, WIDTH - 40, 40}, 20);
    views->m_pointsNote = layout.Label("pointsNote", views->m_leaderboard, {0, 420, WIDTH - 40, 50}, 15);
    views->m_pointsNote->SetColor(TEXT_GREY);
    views->m_panel->SetActive(false);
}

void SocialViews::OnFrame() {
    const auto request = m_platform->TakeViewRequest();
    if (!request) {
        return;
    }
    // Any view other than Achievements is treated as the leaderboard. A request that arrives while
    // the panel is open just switches halves, since each Show method sets both.
    if (request->view == platform::LocalSocialPlatform::View::Achievements) {
        ShowAchievements();
    } else {
        ShowLeaderboard(request->leaderboardId);
    }
}

// The texts are taken from the profile at the moment of opening; progress made while the panel
// stays open appears with the next request.
void SocialViews::ShowAchievements() {
    const platform::SocialProfile& profile = m_platform->Profile();
    for (int k = 0; k < AchievementTable::COUNT; ++k) {
        AchievementRow& row = m_rows[std::size_t(k)];
        row.title->SetText(TextValue(TEXT_TITLE_FIRST + k));
        row.info->SetText(TextValue(TEXT_INFO_FIRST + k));
        const std::string id = SocialManager::instance ? SocialManager::instance->AchievementId(k) : "";
        const auto progress = profile.ProgressOf(id);
        const bool isDone = progress && progress->percent >= 100.0;
        row.title->Owner().Parent()->GetComponent<platform::Image>()->color = isDone ? ROW_DONE : BAR;
        if (isDone) {
            // The rows are reused between openings, so each branch sets both the text and the
            // colour; otherwise the colour of an earlier state would remain.
            row.progress->SetText(
                TextManager::Replace(TextValue(TEXT_UNLOCKED), "%s", LocalDate(progress->reached)));
            row.progress->SetColor(TEXT_GOLD);
        } else if (progress && progress->percent > 0) {
            // The cast drops the fraction: 99.6 shows as 99, so an unfinished row does not read
            // 100, and 0.4 shows as 0 but still counts as started.
            row.progress->SetText(
                TextManager::Replace(TextValue(TEXT_PERCENT), "%d", std::to_string(int(progress->percent))));
            row.progress->SetColor(Color::FromRgba(0xFFFFFFFF));
        } else {
            row.progress->SetText(TextValue(TEXT_NOT_STARTED));
            row.progress->SetColor(TEXT_GREY);
        }
    }
    m_title->SetText(TextValue(TEXT_ACHIEVEMENTS));
    m_achievements->SetActive(true);
    m_leaderboard->SetActive(false);
    m_panel->SetActive(true);
}

void SocialViews::ShowLeaderboard(const std::string& leaderboardId) {
    const auto& scores = m_platform->Profile().ScoresOf(leaderboardId);
    // Runs over the labels, not the scores. With 3 scores, labels 0 to 2 are filled and shown and
    // the others are hidden with their old text; scores beyond the last label are left out.
    for (std::size_t i = 0; i < m_scores.size(); ++i) {
        platform::Text* label = m_scores[i];
        label->Owner().SetActive(i < scores.size());
        if (i < scores.size()) {
            // The rank is simply the position plus one, so it relies on the profile listing its
            // best score first.
            std::string text = TextManager::Replace(TextValue(TEXT_SCORE_ROW), "%e1", std::to_string(i + 1));
            text = TextManager::Replace(text, "%e2", std::to_string(scores[i].value));
            label->SetText(TextManager::Replace(text, "%s", LocalDate(scores[i].reached)));
        }
    }
    m_noScores->SetText(TextValue(TEXT_NO_SCORES));
    m_noScores->Owner().SetActive(scores.empty());
    m_subtitle->SetText(TextValue(TEXT_BEST_SCORES));
    m_pointsNote->SetText(TextValue(TEXT_POINTS));
    m_title->SetText(TextValue(TEXT_LEADERBOARD));
    m_achievements->SetActive(false);
    m_leaderboard->SetActive(true);
    m_panel->SetActive(true);
}

void SocialViews::Close() {
    m_panel->SetActive(false);
}

std::string SocialViews::LocalDate(std::chrono::sys_seconds utc) const {
    using namespace std::chrono;
    const platform::Clock& clock = *GetServices().clock;
    // The offset is the current difference between the clock's local and universal readings,
    // applied to older times too. Two hours ahead, 23:30 becomes 01:30 on the next day, so the
    // shift has to come before the split into day and time.
    const auto local = utc + duration_cast<seconds>(clock.LocalNow() - clock.UtcNow());
    // Rounds down even for times before 1970, so the rest, local - day, is never negative and
    // stays under 24 hours.
    const auto day = floor<days>(local);
    const year_month_day ymd{day};
    const hh_mm_ss time{local - day};
    char text[32];
    // A four-digit year gives 16 characters plus the terminator, well within the buffer; smaller
    // parts are padded, so 9 prints as 09.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()), int(time.hours().count()), int(time.minutes().count()));
    return text;
}
