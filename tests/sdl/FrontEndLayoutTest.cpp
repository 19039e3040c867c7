#include "WindowFixture.h"

#include <filesystem>
#include <sstream>

#include "app/ShellSprites.h"
#include "app/art/ArtBook.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/RichText.h"
#include "platform/scene/Text.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/TextLayout.h"
#include "support/TestWorld.h"

using namespace platform;

// The main scene in the real window, in English and Korean: every screen a player can
// open from the main screen is opened, pictured for review and closed again, and no
// label on it needs more room than its box gives.
class FrontEndLayoutTest : public WindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ShellSprites::Register(front->Sprites());
        ArtBook::Register(front->Sprites());
        fonts = std::make_unique<FontSet>(front->Fonts().GetPath());
        world.services.system.language = GetParam();
        world.Restart();
        world.Step(3);
    }

    // The fonts close before the window's font library does.
    void TearDown() override {
        fonts.reset();
        WindowFixture::TearDown();
    }

    Scene& WorldScene() const { return world.Find("HUD")->GetScene(); }

    // Labels whose laid-out text is wider or taller than their box, with what they say.
    std::string Overflowing() {
        std::ostringstream out;
        std::vector<SceneObject*> open{&WorldScene().Root()};
        while (!open.empty()) {
            SceneObject* object = open.back();
            open.pop_back();
            if (!object->ActiveInHierarchy() || object->isWorldSpace) {
                continue;
            }
            for (std::size_t i = 0; i < object->ChildCount(); ++i) {
                open.push_back(object->Child(i));
            }
            const platform::Text* text = object->GetComponent<platform::Text>();
            if (!text || !text->IsEnabled() || text->GetText().empty() || object->size.x <= 0.0f) {
                continue;
            }
            const int boxW = static_cast<int>(std::lround(object->size.x));
            const int boxH = static_cast<int>(std::lround(object->size.y));
            const auto lines = text->IsRichText()
                                   ? RichText::Parse(text->GetText(), text->GetColor(), text->FontSize())
                                   : TextLayout::Literal(text->GetText(), text->GetColor(), text->FontSize());
            const TextLayout::Result layout = TextLayout::Arrange(
                lines, boxW, boxH, text->GetHAlign(), text->GetVAlign(), true, text->FontSize(), *fonts);
            // A pixel or two of the line gap below the last line may hang out unseen.
            if (layout.width > boxW + 1 || layout.height > boxH + 2) {
                out << object->Path() << " needs " << layout.width << "x" << layout.height << " in " << boxW
                    << "x" << boxH << ": \"" << text->GetText() << "\"\n";
            }
        }
        return out.str();
    }

    void Picture(const std::string& screen) {
        const auto folder = std::filesystem::path(STRATOVEX_BINARY_DIR) / "frontend";
        std::filesystem::create_directories(folder);
        const std::string lang = std::string(GetParam()) == "Korean" ? "ko" : "en";
        EXPECT_TRUE(PngWriter::Write((folder / (lang + "-" + screen + ".png")).string(), 1280, 720,
                                     front->CaptureFrame(WorldScene())));
    }

    // The close button of the popup on show.
    SceneObject* ShownCloseButton() const {
        for (SceneObject* popup : world.Gm().popups) {
            if (popup->ActiveInHierarchy()) {
                return popup->FindChild("Button_Close");
            }
        }
        return nullptr;
    }

    // The shipped tables and texts: the lengths of the real captions are what must fit.
    static TestWorld::Options ShippedContent() {
        TestWorld::Options options;
        options.editAssets = [](const std::filesystem::path& assets) {
            for (const char* dir : {"tables", "texts"}) {
                std::filesystem::copy(std::filesystem::path(STRATOVEX_SOURCE_DIR) / "assets" / dir,
                                      assets / dir,
                                      std::filesystem::copy_options::recursive |
                                          std::filesystem::copy_options::overwrite_existing);
            }
        };
        return options;
    }

    TestWorld world{ShippedContent()};
    std::unique_ptr<FontSet> fonts;
};

TEST_P(FrontEndLayoutTest, TheMainScreenFitsItsTexts) {
    EXPECT_EQ(Overflowing(), "");
    Picture("main");
    // The check sees a label squeezed into too small a box.
    world.Find("HUD/TopBar/textMeter")->size = {20, 12};
    EXPECT_NE(Overflowing().find("HUD/TopBar/textMeter needs"), std::string::npos);
}

TEST_P(FrontEndLayoutTest, EveryPopupOpensFitsItsTextsAndCloses) {
    const std::vector<std::pair<std::string, std::string>> screens = {
        {"planetmove", "HUD/Menu/Button_PlanetMove"},
        {"store", "HUD/Menu/Button_Store"},
        {"lab", "HUD/Menu/Button_Lab"},
        {"quest", "HUD/Menu/Button_Quest"},
        {"help", "HUD/Menu/Button_Help"},
        {"setup", "HUD/Button_Setup"},
        {"upgrade-ship", "HUD/Button_UpgradeShip"},
        {"upgrade-factory", "HUD/Button_UpgradeFactory"},
        {"upgrade-cargo", "HUD/Button_UpgradeCargo"}};
    for (const auto& [screen, button] : screens) {
        SCOPED_TRACE(screen);
        world.Tap(button);
        world.Step(30);
        SceneObject* close = ShownCloseButton();
        ASSERT_NE(close, nullptr) << "no popup shows after " << button;
        EXPECT_TRUE(world.Gm().panel_Popup->ActiveInHierarchy()) << "no dimmed backdrop";
        EXPECT_EQ(Overflowing(), "");
        Picture(screen);
        world.Tap(close);
        world.Step(30);
        EXPECT_EQ(ShownCloseButton(), nullptr) << "the popup stays after its close button";
    }
}

TEST_P(FrontEndLayoutTest, TheBackKeyAsksBeforeLeaving) {
    world.Data().m_iTutorial = 20; // past the tutorial, which keeps the player in the game
    world.PressBack();
    world.Step(10);
    ASSERT_TRUE(world.Gm().exitPopup->ActiveInHierarchy());
    EXPECT_EQ(Overflowing(), "");
    Picture("exit");
    world.Tap(world.FindNamed("Button_ExitCancel"));
    world.Step(10);
    EXPECT_FALSE(world.Gm().exitPopup->ActiveInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Languages, FrontEndLayoutTest, ::testing::Values("English", "Korean"),
                         [](const auto& info) { return std::string(info.param); });
