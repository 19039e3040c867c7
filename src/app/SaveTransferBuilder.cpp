/*
 * Creates the SaveTransferManager, the export and import buttons in the given row, and the message
 * box in which the manager asks and reports. The manager is made first because every button's
 * callback captures it. The box's panel, text and three buttons are then stored in the manager's
 * fields, so it can open the box and choose what to show.
 */
#include "app/SaveTransferBuilder.h"

#include <string>

#include "app/MainSceneCaptions.h"
#include "app/MainSceneLayout.h"
#include "app/UiPalette.h"
#include "game/world/SaveTransferManager.h"
#include "platform/core/Color.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

using platform::Color;

using UiPalette::BAR;
using UiPalette::BUTTON_BLUE;
using UiPalette::BUTTON_GREEN;
using UiPalette::BUTTON_RED;
using UiPalette::SHADE;
// The box is opaque over the shade, which dims what lies beneath.

constexpr int TEXT_EXPORT = 1704;
constexpr int TEXT_IMPORT_SAVE = 1705;
constexpr int TEXT_IMPORT = 1714;
constexpr int TEXT_OK = 1283;
constexpr int TEXT_CANCEL = 1284;

constexpr float BUTTON_W = 160;
constexpr float BUTTON_GAP = 12;

} // namespace

void BuildSaveTransfer(platform::Scene& scene, MainSceneLayout& layout, const SaveTransferPlaces& places) {
    auto* transfer =
        scene.CreateObject("SaveTransferManager", places.controllers)->AddComponent<SaveTransferManager>();
    // Makes a button that calls the given manager method and takes its caption from a text number.
    // ButtonBox fills in the caption pointer, which must happen before it is passed to the
    // captions. The button's object is returned for those the manager has to show or hide.
    const auto button = [&](const std::string& name, platform::SceneObject* parent,
                            const platform::Rect& rect, const Color& color,
                            void (SaveTransferManager::*click)(), int idx) {
        platform::Text* caption = nullptr;
        platform::Button* made = layout.ButtonBox(
            name, parent, rect, color, [transfer, click] { (transfer->*click)(); }, " ", 20, &caption);
        places.captions->Add(caption, idx);
        return &made->Owner();
    };

    platform::SceneObject* row = places.buttonRow;
    const float h = row->size.y;
    // Both buttons are set against the row's right end: in a row 800 wide, export starts at 800 -
    // 320 - 12 = 468 and import at 640, with 12 between them.
    button("Button_ExportSave", row, {row->size.x - 2 * BUTTON_W - BUTTON_GAP, 0, BUTTON_W, h}, BUTTON_GREEN,
           &SaveTransferManager::OnClickExportSave, TEXT_EXPORT);
    button("Button_ImportSave", row, {row->size.x - BUTTON_W, 0, BUTTON_W, h}, BUTTON_GREEN,
           &SaveTransferManager::OnClickImportSave, TEXT_IMPORT_SAVE);

    // A modal box: the shade under it takes the presses meant for what lies beneath.
    platform::SceneObject* panel =
        &layout.Panel("panelSaveTransfer", places.messages, {0, 0, 1280, 720}, SHADE)->Owner();
    platform::SceneObject* box = &layout.Panel("box", panel, {240, 180, 800, 320}, BAR)->Owner();
    transfer->panelSaveTransfer = panel;
    transfer->textSaveTransfer = layout.Label("textSaveTransfer", box, {30, 24, 740, 190}, 22);
    transfer->btnImportConfirm = button("Button_ImportConfirm", box, {210, 232, 170, 64}, BUTTON_GREEN,
                                        &SaveTransferManager::OnClickImportConfirm, TEXT_IMPORT);
    transfer->btnImportCancel = button("Button_ImportCancel", box, {420, 232, 170, 64}, BUTTON_RED,
                                       &SaveTransferManager::OnClickImportCancel, TEXT_CANCEL);
    // OK stands in the middle of the box, from x 315 to 485, and overlaps both confirm (210 to
    // 380) and cancel (420 to 590). It must therefore be shown in place of that pair, never beside
    // it.
    transfer->btnSaveTransferOk = button("Button_SaveTransferOk", box, {315, 232, 170, 64}, BUTTON_BLUE,
                                         &SaveTransferManager::OnClickSaveTransferOk, TEXT_OK);
    // Hidden at the start, since an active shade would cover the whole screen and take its
    // presses.
    panel->SetActive(false);
}
