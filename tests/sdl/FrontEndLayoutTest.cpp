#include "WindowFixture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "app/ShellSprites.h"
#include "app/art/ArtBook.h"
#include "app/input/HoverHint.h"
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

namespace {

constexpr int HINT_FONT = 18;
// Room the plate keeps at least on either side of its text, and what it may give beyond its
// margins: the reckoned width may run over the drawn one by a little.
constexpr int LEAST_MARGIN = 6;
constexpr int MARGIN = 12;
constexpr float MOST_SPARE = 0.12f;
// A plate is never narrower than this, however short its word.
constexpr int SHORTEST_PLATE = 56;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Points the mouse at the middle of every shown canvas object in turn; what each hint
// says, with a fault found on the way.
void HoverEverything(TestWorld& world, std::map<std::string, Vector2>& hints, std::ostringstream& faults) {
    std::vector<SceneObject*> open{&world.Find("HUD")->GetScene().Root()};
    std::set<std::pair<int, int>> tried;
    const HoverHint* hint = world.Find("hoverHint")->GetComponent<HoverHint>();
    while (!open.empty()) {
        SceneObject* object = open.back();
        open.pop_back();
        if (!object->ActiveInHierarchy() || object->isWorldSpace || object->Path() == "hoverHint") {
            continue;
        }
        for (std::size_t i = 0; i < object->ChildCount(); ++i) {
            open.push_back(object->Child(i));
        }
        const Rect r = object->CanvasRect();
        const Vector2 at{r.x + r.w / 2, r.y + r.h / 2};
        if (r.w <= 0 || r.h <= 0 || !tried.insert({int(at.x), int(at.y)}).second) {
            continue;
        }
        Rect described{};
        if (hint->HintAt(at.x, at.y, &described).empty()) {
            continue;
        }
        world.services.input.SetMousePosition(at);
        world.Step(1);
        const std::string text = world.TextOf("hoverHint/caption");
        const Rect plate = world.Find("hoverHint")->CanvasRect();
        hints[text] = {plate.w, plate.h};
        if (Overlap(plate, described)) {
            faults << "\"" << text << "\" covers " << object->Path() << "\n";
        }
        if (plate.x < 0 || plate.y < 0 || plate.x + plate.w > 1280 || plate.y + plate.h > 720) {
            faults << "\"" << text << "\" leaves the canvas\n";
        }
    }
}

std::string Misfits(const std::map<std::string, Vector2>& hints, FontSet& fonts) {
    std::ostringstream out;
    for (const auto& [text, size] : hints) {
        const auto lines = RichText::Parse(text, Color{}, HINT_FONT);
        int drawn = 0;
        for (const TextLine& line : lines) {
            std::string plain;
            for (const TextRun& run : line) {
                plain += run.text;
            }
            drawn = std::max(drawn, fonts.Width(plain, HINT_FONT));
        }
        const int boxW = static_cast<int>(size.x);
        const TextLayout::Result laid =
            TextLayout::Arrange(lines, boxW, static_cast<int>(size.y), platform::Text::HAlign::Center,
                                platform::Text::VAlign::Middle, true, HINT_FONT, fonts);
        const bool isTight = boxW < drawn + 2 * LEAST_MARGIN || laid.height > size.y;
        const bool isLoose =
            boxW > SHORTEST_PLATE && boxW > drawn + 2 * MARGIN + std::max(8.0f, MOST_SPARE * drawn);
        if (isTight || isLoose) {
            out << "\"" << text << "\" drawn " << drawn << " wide on a plate " << boxW << "x" << size.y
                << "\n";
        }
    }
    return out.str();
}

} // namespace

// The hint plate over every named thing of the main screen and of the popups with named
// pictures, with the label font the window draws it in: the plate holds its text on one line
// with a margin and little to spare, stays on the canvas, and never covers what it names.
TEST_P(FrontEndLayoutTest, EveryHintFitsItsPlateBesideWhatItNames) {
    std::map<std::string, Vector2> hints;
    std::ostringstream faults;
    HoverEverything(world, hints, faults);
    for (const char* key : {"L", "U", "P"}) {
        world.PressKey(key);
        world.Step(20);
        HoverEverything(world, hints, faults);
        world.PressBack();
        world.Step(20);
    }
    EXPECT_GT(hints.size(), 40u);
    EXPECT_EQ(faults.str(), "");
    EXPECT_EQ(Misfits(hints, *fonts), "");
    // The plate follows its text: the longest hint's is wider than the shortest's.
    const auto [narrow, wide] = std::minmax_element(
        hints.begin(), hints.end(), [](const auto& a, const auto& b) { return a.second.x < b.second.x; });
    EXPECT_GT(wide->second.x, narrow->second.x + 60) << narrow->first << " / " << wide->first;
}

INSTANTIATE_TEST_SUITE_P(Languages, FrontEndLayoutTest, ::testing::Values("English", "Korean"),
                         [](const auto& info) { return std::string(info.param); });
