/*
 * Shows a full-screen card in place of a video ad and tells the advertising service how it ended.
 * Attach builds the card hidden, and only when the service runs in its card mode. From then on
 * OnFrame polls the service: a newly shown card is opened and counted down in real time, and one
 * the service has withdrawn is hidden. Skip is offered during the countdown and Close after it;
 * both go through End, which passes the result back.
 */
#include "app/AdCardView.h"
#include "app/UiPalette.h"

#include <cmath>
#include <string>

#include "app/MainSceneLayout.h"
#include "app/art/SpriteIds.h"
#include "game/data/TextManager.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"
#include "platform/services/DesktopAdvertising.h"

namespace {

using platform::Color;
using CardKind = platform::DesktopAdvertising::CardKind;
using UiPalette::BUTTON_GREEN;
using UiPalette::BUTTON_GREY;
using UiPalette::WHITE;

constexpr int TEXT_SKIP = 1457;
constexpr int TEXT_CLOSE = 1458;
constexpr int TEXT_HEADER = 1459;
constexpr int TEXT_REWARD_IN = 1460;
constexpr int TEXT_WATCH_TO_END = 1461;
constexpr int TEXT_THANKS = 1462;
// First of MESSAGE_CNT consecutive text ids; Open adds an offset to it.
constexpr int TEXT_MESSAGE_FIRST = 1463;
constexpr int TEXT_CLOSE_IN = 1548;
constexpr int PLANET_CNT = 5;

const std::string& TextValue(int idx) {
    return TextManager::instance->GetTextValue(idx);
}

} // namespace

void AdCardView::Attach(platform::Scene& scene, platform::SceneObject* parent) {
    // The cast gives null for any other advertising service, and then no card is built at all.
    auto* ads = dynamic_cast<platform::DesktopAdvertising*>(scene.GetServices().videoAds);
    if (!ads || ads->GetMode() != platform::DesktopAdvertising::Mode::Cards) {
        return;
    }
    MainSceneLayout layout(scene);
    platform::SceneObject* card =
        &layout.Panel("AdCard", parent, {0, 0, 1280, 720}, WHITE, SpriteIds::AD_CARD)->Owner();
    // The view sits on an object of its own beside the card, so hiding the card does not
    // deactivate the object that has to notice the next one.
    auto* view = scene.CreateObject("AdCardView", parent)->AddComponent<AdCardView>();
    view->m_ads = ads;
    view->m_card = card;
    view->m_header = layout.Label("header", card, {24, 16, 400, 30}, 18);
    view->m_header->SetAlignment(platform::Text::HAlign::Left, platform::Text::VAlign::Middle);
    view->m_picture = layout.Panel("picture", card, {490, 90, 300, 300}, WHITE, SpriteIds::Planet(0));
    view->m_picture->raycastTarget = false;
    view->m_message = layout.Label("message", card, {140, 410, 1000, 80}, 30);
    view->m_note = layout.Label("note", card, {140, 500, 1000, 36}, 20);
    view->m_countdown = layout.Label("countdown", card, {140, 540, 1000, 36}, 22);
    // Captions are written when the card opens: the text table is loaded by then.
    view->m_skip = &layout
                        .ButtonBox(
                            "Button_Skip", card, {1080, 20, 180, 56}, BUTTON_GREY,
                            [view] { view->End(false); }, " ", 22, &view->m_skipCaption)
                        ->Owner();
    // Close reports the card as watched, Skip as not. Both callbacks hold a bare pointer to the
    // view, so it must live as long as the buttons can be pressed.
    view->m_close = &layout
                         .ButtonBox(
                             "Button_Close", card, {540, 600, 200, 70}, BUTTON_GREEN,
                             [view] { view->End(true); }, " ", 26, &view->m_closeCaption)
                         ->Owner();
    card->SetActive(false);
}

void AdCardView::OnFrame() {
    const bool isShown = m_ads->ShownCard().has_value();
    if (isShown && !isOpen) {
        Open();
    } else if (!isShown && isOpen) {
        isOpen = false;
        m_card->SetActive(false);
    }
    // At zero the countdown is over, but the card stays open until Close is pressed or the service
    // withdraws it.
    if (!isOpen || m_fLeft <= 0) {
        return;
    }
    // The card counts real seconds: it runs while the game's time is stopped too.
    m_fLeft -= GetServices().time->UnscaledDeltaTime();
    ShowCountdown();
}

// Call only while the service has a card, since ShownCard is dereferenced unchecked.
void AdCardView::Open() {
    isOpen = true;
    isRewarded = *m_ads->ShownCard() != CardKind::Interstitial;
    m_fLeft = CARD_SECONDS;
    // The count before this card picks both picture and message, each wrapping at its own length:
    // the eighth card has shown = 7 and gets planet 7 % 5 = 2.
    const int shown = m_iShownCnt++;
    m_picture->sprite = SpriteIds::Planet(shown % PLANET_CNT);
    m_message->SetText(TextValue(TEXT_MESSAGE_FIRST + shown % MESSAGE_CNT));
    m_header->SetText(TextValue(TEXT_HEADER));
    m_skipCaption->SetText(TextValue(TEXT_SKIP));
    m_closeCaption->SetText(TextValue(TEXT_CLOSE));
    m_note->SetText(isRewarded ? TextValue(TEXT_WATCH_TO_END) : " ");
    m_card->SetActive(true);
    ShowCountdown();
}

// Keeps exactly one of the two buttons active. Rounding up makes 4.2 seconds read 5 and 0.3 read
// 1, so 0 is never displayed while counting.
void AdCardView::ShowCountdown() {
    const bool isCounting = m_fLeft > 0;
    m_skip->SetActive(isCounting);
    m_close->SetActive(!isCounting);
    if (isCounting) {
        m_countdown->SetText(TextManager::Replace(TextValue(isRewarded ? TEXT_REWARD_IN : TEXT_CLOSE_IN),
                                                  "%d", std::to_string(int(std::ceil(m_fLeft)))));
    } else {
        m_countdown->SetText(TextValue(TEXT_THANKS));
    }
}

void AdCardView::End(bool isWatched) {
    // Cleared before EndCard, so if the service has another card ready, the next OnFrame sees it
    // as new and opens it with a full countdown.
    isOpen = false;
    m_card->SetActive(false);
    m_ads->EndCard(isWatched);
}
