/*
 * Moves a ScrollContent by given amounts and checks where its object ends up, first with limits
 * set by hand, then with limits that FitToOwner works out from the sizes of content and viewport.
 */
#include <gtest/gtest.h>

#include "platform/scene/ScrollContent.h"
#include "support/TestRunner.h"

using namespace platform;

TEST(ScrollContentTest, DragsStayBetweenTheLimitsAndOnlyAlongTheEnabledAxis) {
    TestRunner t;
    SceneObject* content = t.GetScene().CreateObject("content");
    auto* scroll = content->AddComponent<ScrollContent>();
    scroll->minPosition = {0, 0};
    scroll->maxPosition = {0, 900};
    scroll->SetAnchoredPosition({0, 100});
    // Both x limits are 0, so the 50 sideways is dropped, while y goes from 100 to 400.
    scroll->ScrollBy({50, 300});
    EXPECT_EQ(scroll->AnchoredPosition(), (Vector2{0, 400}));
    scroll->ScrollBy({0, 2000});
    EXPECT_EQ(scroll->AnchoredPosition(), (Vector2{0, 900}));
    scroll->ScrollBy({0, -5000});
    EXPECT_EQ(content->localPosition.y, 0.0f);
}

TEST(ScrollContentTest, FittedContentScrollsOverItsOwnHeightAndStaysInsideWhenItShrinks) {
    TestRunner t;
    SceneObject* viewport = t.GetScene().CreateObject("viewport");
    viewport->size = {800, 400};
    SceneObject* content = t.GetScene().CreateObject("content", viewport);
    auto* scroll = content->AddComponent<ScrollContent>();
    content->size = {800, 1114.9f};
    scroll->FitToOwner();
    scroll->ScrollBy({0, -5000});
    // The lowest y is the viewport's height less the content's, 400 - 1114.9 = -714.9.
    EXPECT_FLOAT_EQ(content->localPosition.y, 400 - 1114.9f);
    content->size.y = 300;
    // Fitting again after the size change brings the content back from -714.9 to 0.
    scroll->FitToOwner();
    EXPECT_EQ(content->localPosition.y, 0.0f) << "shorter than the viewport: it does not scroll";
}
