#include "WindowFixture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "app/input/HoverHint.h"
#include "platform/scene/RichText.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

constexpr int HINT_FONT = 18;
// Room the plate keeps at least on either side of its text, and what it may give beyond its
// margins: the reckoned width may run over the drawn one by a little.
constexpr int LEAST_MARGIN = 6;
constexpr float MOST_SPARE = 0.12f;

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The hint plate over every named thing of the main screen and of the popups with named
// pictures, in English and Korean, with the label font the window draws it in: the plate
// holds its text on one line with a margin and little to spare, stays on the canvas, and
// never covers what it names.
class HoverHintPlateTest : public WindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        fonts = std::make_unique<FontSet>(front->Fonts().GetPath());
        world.services.system.language = GetParam();
        world.Restart();
        world.Step(3);
    }
    void TearDown() override {
        fonts.reset();
        WindowFixture::TearDown();
    }

    // Points the mouse at the middle of every shown canvas object in turn; what each hint
    // says, with a fault found on the way.
    void HoverEverything(std::map<std::string, Vector2>& hints, std::ostringstream& faults) {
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

    std::string Misfits(const std::map<std::string, Vector2>& hints) {
        std::ostringstream out;
        for (const auto& [text, size] : hints) {
            const auto lines = RichText::Parse(text, Color{}, HINT_FONT);
            int drawn = 0;
            for (const TextLine& line : lines) {
                std::string plain;
                for (const TextRun& run : line) {
                    plain += run.text;
                }
                drawn = std::max(drawn, fonts->Width(plain, HINT_FONT));
            }
            const int boxW = static_cast<int>(size.x);
            const TextLayout::Result laid =
                TextLayout::Arrange(lines, boxW, static_cast<int>(size.y), Text::HAlign::Center,
                                    Text::VAlign::Middle, true, HINT_FONT, *fonts);
            const bool isTight = boxW < drawn + 2 * LEAST_MARGIN || laid.height > size.y;
            const bool isLoose = boxW > 56 && boxW > drawn + 2 * 12 + std::max(8.0f, MOST_SPARE * drawn);
            if (isTight || isLoose) {
                out << "\"" << text << "\" drawn " << drawn << " wide on a plate " << boxW << "x" << size.y
                    << "\n";
            }
        }
        return out.str();
    }

    static TestWorld::Options ShippedTexts() {
        TestWorld::Options options;
        options.isShippedTexts = true;
        return options;
    }

    TestWorld world{ShippedTexts()};
    std::unique_ptr<FontSet> fonts;
};

TEST_P(HoverHintPlateTest, EveryHintFitsItsPlateBesideWhatItNames) {
    std::map<std::string, Vector2> hints;
    std::ostringstream faults;
    HoverEverything(hints, faults);
    for (const char* key : {"L", "U", "P"}) {
        world.PressKey(key);
        world.Step(20);
        HoverEverything(hints, faults);
        world.PressBack();
        world.Step(20);
    }
    EXPECT_GT(hints.size(), 40u);
    EXPECT_EQ(faults.str(), "");
    EXPECT_EQ(Misfits(hints), "");
    // The plate follows its text: the longest hint's is wider than the shortest's.
    const auto [narrow, wide] = std::minmax_element(
        hints.begin(), hints.end(), [](const auto& a, const auto& b) { return a.second.x < b.second.x; });
    EXPECT_GT(wide->second.x, narrow->second.x + 60) << narrow->first << " / " << wide->first;
}

INSTANTIATE_TEST_SUITE_P(Languages, HoverHintPlateTest, ::testing::Values("English", "Korean"));

} // namespace
