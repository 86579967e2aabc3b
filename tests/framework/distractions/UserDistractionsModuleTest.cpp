#include <climits>
#include <utility>

#include <gtest/gtest.h>

#include "framework/distractions/UserDistractionsModule.h"

namespace {

using namespace TessoraCore::UserDistractions;

class UserDistractionsTest : public testing::Test {
protected:
    struct Prompt {
        bool Offer() {
            Test.Offers += Name;
            if (LeavesByItself) Test.Queue.DequeueDistraction(Action());
            return Shows;
        }
        DistractionAction Action() { return {this, &Prompt::Offer, Name}; }

        UserDistractionsTest& Test;
        std::string Name;
        bool Shows = false;
        bool LeavesByItself = false;
    };

    std::string Distract() {
        Queue.DistractUser();
        return std::exchange(Offers, {});
    }

    UserDistractionsModule Queue;
    std::string Offers;
    Prompt A{*this, "a"}, B{*this, "b"}, C{*this, "c"};
};

TEST_F(UserDistractionsTest, TheLastOfEqualPrioritiesIsOfferedFirstAndOneThatShowsEndsThePass) {
    for (Prompt* prompt : {&A, &B, &C}) Queue.EnqueueDistraction(prompt->Action(), 0);
    EXPECT_EQ(Queue.LogOfDistractions(), "Priority: 2 Name: c\nPriority: 1 Name: b\nPriority: 0 Name: a\n");
    EXPECT_EQ(Distract(), "cba");

    B.Shows = true;
    EXPECT_EQ(Distract(), "cb");
    C.Shows = C.LeavesByItself = true;
    EXPECT_EQ(Distract(), "c");
    EXPECT_EQ(Distract(), "a");
}

TEST_F(UserDistractionsTest, PrioritiesAreUnsignedAndDequeueRemovesEveryEntry) {
    Queue.EnqueueDistraction(A.Action(), INT_MAX);
    Queue.EnqueueDistraction(B.Action(), INT_MAX);
    Queue.EnqueueDistraction(A.Action(), -1);
    Queue.EnqueueDistraction({}, 0);
    EXPECT_EQ(Distract(), "aba");

    Queue.DequeueDistraction(A.Action());
    Queue.DequeueDistraction({});
    EXPECT_EQ(Queue.LogOfDistractions(), "Priority: 2147483648 Name: b\n");
}

TEST_F(UserDistractionsTest, RepeatedNegativePrioritiesRankAboveTheOthersInTheirOrderOfArrival) {
    Queue.EnqueueDistraction(A.Action(), -1);
    Queue.EnqueueDistraction(B.Action(), INT_MAX);
    Queue.EnqueueDistraction(C.Action(), -1);
    EXPECT_EQ(Queue.LogOfDistractions(),
              "Priority: 4294967295 Name: a\nPriority: 4294967295 Name: c\nPriority: 2147483647 Name: b\n");

    C.Shows = true;
    EXPECT_EQ(Distract(), "ac");
    EXPECT_EQ(Distract(), "ab");
}

}  // namespace
