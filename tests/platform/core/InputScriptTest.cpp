/*
 * Parses small text scripts of user input and replays them into an InputState. Each test plays the
 * part of the main loop: it applies the actions of one frame, looks at the input, then calls
 * BeginFrame before the next frame so that one-frame events expire. A faulty script is refused
 * while parsing, with the line named, whereas a click can also fail during replay, because its
 * target is looked up only then.
 */
#include <gtest/gtest.h>

#include "platform/core/InputScript.h"
#include "platform/core/InputState.h"

using namespace platform;

TEST(InputScriptTest, ReadsEveryActionAndSpreadsATapOverTwoFrames) {
    std::string error;
    // The text also mixes in a comment line, an empty line, indentation, a trailing comment and a
    // CRLF line ending, none of which may disturb the actions.
    auto script = InputScript::Parse("# a session\n"
                                     "120 tap 640 360\n"
                                     "\n"
                                     "  130 press 600.5 300   # hold\n"
                                     "150 move 610 310\r\n"
                                     "190 release 640 360\n"
                                     "300 key Escape\n"
                                     "400 shake\n"
                                     "500 wheel 300 200 -1.5\n",
                                     error);
    ASSERT_TRUE(script) << error;
    // Seven written actions become eight, because the tap is stored as a press on frame 120 and a
    // release on frame 121.
    ASSERT_EQ(script->Actions().size(), 8u);
    EXPECT_EQ(script->LastFrame(), 500);

    InputState input;
    script->Apply(120, input);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position, (Vector2{640, 360}));
    input.BeginFrame();
    script->Apply(121, input);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);

    input.BeginFrame();
    script->Apply(130, input);
    EXPECT_EQ(input.Touches()[0].position, (Vector2{600.5f, 300}));
    input.BeginFrame();
    script->Apply(300, input);
    EXPECT_TRUE(input.BackKeyDown());
    input.BeginFrame();
    script->Apply(400, input);
    // A shake shows up as an acceleration away from the resting value, in the frame it is applied.
    EXPECT_FALSE(input.Acceleration().ApproximatelyEquals(InputState::REST_ACCELERATION));
    input.BeginFrame();
    script->Apply(500, input);
    EXPECT_FLOAT_EQ(input.ScrollDelta(), -1.5f);
    EXPECT_EQ(input.MousePosition(), (Vector2{300, 200}));
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 0.0f); // a turn lasts its frame
}

TEST(InputScriptTest, NamesTheLineOfEveryFault) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"12 tap 1\n", "line 1: tap needs two coordinates X Y"},
        {"\n\nabc tap 1 2\n", "line 3: expected a frame number"},
        {"-5 key Escape\n", "line 1: expected a frame number"},
        {"5 jump\n", "line 1: unknown action \"jump\""},
        {"5\n", "line 1: missing action"},
        {"5 key\n", "line 1: key needs one key name"},
        {"5 shake now\n", "line 1: shake takes no arguments"},
        {"5 wheel 1 2\n", "line 1: wheel needs two coordinates X Y and a number of notches"},
        {"5 wheel 1 2 inf\n", "line 1: wheel needs"},
        {"5 tap 1 nan\n", "line 1: tap needs two coordinates"},
        {"5 tap 1 2 3\n", "line 1: tap needs two coordinates"},
        {"99999999999 shake\n", "line 1: expected a frame number"},
        {"5 click\n", "line 1: click needs the path of one scene object"},
        {"5 click HUD/a HUD/b\n", "line 1: click needs the path"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        // Searches rather than compares, since some cases list only the start of the message.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " gave: " << error;
    }
    std::string error;
    EXPECT_FALSE(InputScript::Parse("1 key " + std::string(300, 'x'), error));
    EXPECT_NE(error.find("too long"), std::string::npos);
}

TEST(InputScriptTest, AClickPressesWhereItsObjectIsThenAndReleasesThereOnTheNextFrame) {
    std::string error;
    auto script = InputScript::Parse("4 click Popups/popups[1]/Tab_Drill\n\n9 click Hidden/thing\n", error);
    ASSERT_TRUE(script) << error;
    // The last click is on frame 9 and its release falls on frame 10, so a replay has to run one
    // frame past the last written number.
    EXPECT_EQ(script->LastFrame(), 10);
    Vector2 where{100, 50};
    std::vector<std::string> asked;
    // Stands in for the scene: it notes each path it is asked for and returns the current
    // position, or no position plus a reason for the hidden object.
    const InputScript::Locator locate = [&](const std::string& path, std::string& problem) {
        asked.push_back(path);
        if (path == "Hidden/thing") {
            problem = "it is hidden";
            return std::optional<Vector2>();
        }
        return std::optional<Vector2>(where);
    };
    InputState input;
    EXPECT_TRUE(script->Apply(4, input, locate, error));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.Touches()[0].position, (Vector2{100, 50}));
    where = {300, 300}; // the object moves: the finger lifts where it went down
    input.BeginFrame();
    EXPECT_TRUE(script->Apply(5, input, locate, error));
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[0].position, (Vector2{100, 50}));
    // One entry after two frames shows that the release reused the pressed position instead of
    // looking the object up again.
    EXPECT_EQ(asked, std::vector<std::string>{"Popups/popups[1]/Tab_Drill"});

    input.BeginFrame();
    // The failed lookup makes Apply return false and puts no finger down. The message joins the
    // script line, the path and the locator's reason.
    EXPECT_FALSE(script->Apply(9, input, locate, error));
    EXPECT_EQ(error, "input script line 3: cannot click Hidden/thing: it is hidden");
    EXPECT_EQ(input.TouchCount(), 0);
    input.BeginFrame();
    EXPECT_TRUE(script->Apply(10, input, locate, error));
    EXPECT_EQ(input.TouchCount(), 0) << "a click that found nothing lifts nothing";
}

TEST(InputScriptTest, ActionsOfAFrameKeepTheirWrittenOrder) {
    std::string error;
    // Actions are sorted by frame, so the press on 9 comes first, but the two on frame 10 must
    // stay as written. Swapping them would press again before the earlier finger has lifted.
    const auto script = InputScript::Parse("10 release 5 5\n9 press 1 1\n10 press 7 7\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Actions().size(), 3u);
    EXPECT_EQ(script->Actions()[0].frame, 9);
    EXPECT_EQ(script->Actions()[1].kind, InputScript::Kind::Release);
    EXPECT_EQ(script->Actions()[2].kind, InputScript::Kind::Press);
}
