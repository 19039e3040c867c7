/*
 * Posts callbacks to a ServiceAnswers queue and counts the Deliver calls until they run, with and
 * without a delay and from inside another callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/ServiceAnswers.h"

using platform::ServiceAnswers;

TEST(ServiceAnswersTest, AnswersArriveOnLaterDeliveriesInPostingOrder) {
    ServiceAnswers answers;
    std::vector<std::string> heard;
    answers.Post([&] { heard.push_back("a"); });
    // A delay of 3 means the third Deliver. No delay and a delay of 0 both mean the first.
    answers.Post([&] { heard.push_back("late"); }, 3);
    answers.Post([&] { heard.push_back("b"); }, 0); // never inside the call, at the earliest next frame
    EXPECT_TRUE(heard.empty());

    answers.Deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    answers.Deliver();
    EXPECT_EQ(heard.size(), 2u);
    answers.Deliver();
    EXPECT_EQ(heard.back(), "late");
    EXPECT_TRUE(answers.IsEmpty());
}

TEST(ServiceAnswersTest, AnAnswerPostedWhileDeliveringWaitsForTheNextFrame) {
    ServiceAnswers answers;
    int chained = 0;
    // The inner Post runs during the first Deliver and must not join that same pass.
    answers.Post([&] { answers.Post([&] { ++chained; }); });
    answers.Deliver();
    EXPECT_EQ(chained, 0);
    answers.Deliver();
    EXPECT_EQ(chained, 1);
}
