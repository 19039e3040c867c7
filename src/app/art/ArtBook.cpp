/*
 * Hands one registry to each family of drawings in turn, then to PictureBook, which must stay last
 * so that its pictures can replace drawings already registered under the same id.
 */
#include "app/art/ArtBook.h"

#include "app/art/EventArt.h"
#include "app/art/IconArt.h"
#include "app/art/LabArt.h"
#include "app/art/MachineArt.h"
#include "app/art/PictureBook.h"
#include "app/art/QuestArt.h"
#include "app/art/SceneryArt.h"
#include "app/art/SkillArt.h"
#include "app/art/UiArt.h"

void ArtBook::Register(platform::SpriteRegistry& sprites, const AssetStore& assets) {
    SceneryArt::Register(sprites);
    MachineArt::Register(sprites);
    IconArt::Register(sprites);
    LabArt::Register(sprites);
    EventArt::Register(sprites);
    UiArt::Register(sprites);
    QuestArt::Register(sprites);
    SkillArt::Register(sprites);
    PictureBook::Register(sprites, assets);
}
