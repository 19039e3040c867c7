/*
 * Steps through the story's text pages and hands over to the closing animation, with m_iState as
 * the only progress marker. OnEnable rewinds everything, NextEvent advances one page per call, and
 * OpEnd restores the planet music and hides the panel. GameDataManager and TextManager must exist
 * by then, as their instances are used unchecked.
 */
#include "game/shell/OpManager.h"
#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/shell/SoundManager.h"
#include "game/world/GameManager.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/SceneObject.h"

void OpManager::OnEnable() {
    m_iState = 0;
    m_fTime = 0.0f;
    anim->SetInteger("state", 0);
    if (SoundManager::instance) {
        SoundManager::instance->SetOp();
    }
    // NextEvent hides this label before the closing animation, so a replay has to show it again.
    textInfo->Owner().SetActive(true);
    col = textInfo->GetColor();
    col.a = 0.0f;
    textInfo->SetColor(col);
    textInfo->SetText(TextManager::instance->GetTextValue(FIRST_PAGE_TEXT));
}

void OpManager::NextEvent() {
    if (m_iState < LAST_PAGE) {
        // Uses the counter before it is raised: state 0 fetches text 181, and state 3 fetches 184,
        // the last page.
        textInfo->SetText(TextManager::instance->GetTextValue(FIRST_PAGE_TEXT + 1 + m_iState));
        m_iState += 1;
    } else if (m_iState == LAST_PAGE) {
        m_iState = CLOSING;
        textInfo->Owner().SetActive(false);
        anim->SetInteger("state", 1);
    }
}

void OpManager::OpEnd() {
    GameManager* game = GameManager::instance;
    if (SoundManager::instance && game) {
        SoundManager::instance->SetBGM(game->GetNowPlanet());
    }
    int& opState = GameDataManager::instance->gameData.m_iOpState;
    if (opState == 0) {
        opState = 1;
        GameDataManager::instance->Save();
        GetServices().time->SetTimeScale(1.0f);
        if (SoundManager::instance) {
            SoundManager::instance->PlayEffect(STATION_CHIME);
        }
    }
    Owner().SetActive(false);
}
