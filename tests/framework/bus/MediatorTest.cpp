/*
 * Checks the bus's two halves: messages, which go to listeners and into the history, and requests,
 * which a registered responder answers. Panel records what reaches it, so the tests can compare
 * the heights each subscriber saw with those sent. The request tests cover responders registered
 * before and after the request, several at once, and none at all. Requests that wait need frames
 * to run before their tasks finish.
 */
#include <stdexcept>
#include <thread>

#include "framework/bus/Mediator.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/SharedMessages.h"
#include "support/ServiceTest.h"

namespace {

using namespace TessoraCore::Mediator;
using testing::ElementsAre;
using testing::IsEmpty;

struct Answer {
    int Value;
};

struct IPanelListener {
    virtual ~IPanelListener() = default;
    virtual void OnHeight(const FooterHeightChanged& message) = 0;
    virtual void OnMoreGames(OpenMoreGamesPanel) = 0;

    // ListenFrom gets the methods to subscribe from this tuple, so a new method has to be added
    // here to be heard.
    static auto Handlers() { return std::tuple(&IPanelListener::OnHeight, &IPanelListener::OnMoreGames); }
};

// Trackable lets the bus notice that a panel has died, so the tests need not unsubscribe it.
struct Panel : IPanelListener, Trackable {
    void OnHeight(const FooterHeightChanged& message) override { Heights.push_back(message.NewHeight); }
    void OnMoreGames(OpenMoreGamesPanel) override { ++Openings; }

    std::vector<int> Heights;
    int Openings = 0;
};

class MediatorTest : public ServiceTest {
protected:
    void SendHeight(int height) { Bus().Send(FooterHeightChanged(height)); }

    Panel First;
    Panel Second;
};

TEST_F(MediatorTest, UnlistenRemovesOneSubscriptionAndTheTypeGoesWithTheLast) {
    Bus().Listen(&First, &Panel::OnHeight);
    // A second, separate subscription, not a replacement: height 1 arrives twice.
    Bus().Listen(&First, &Panel::OnHeight);
    SendHeight(1);
    // Second never subscribed, so this changes nothing.
    Bus().Unlisten(&Second, &Panel::OnHeight);
    Bus().Unlisten(&First, &Panel::OnHeight);
    SendHeight(2);
    EXPECT_EQ(Bus().Listeners().at(0).Id, TypeId::Of<FooterHeightChanged>());

    Bus().Unlisten(&First, &Panel::OnHeight);
    SendHeight(3);
    EXPECT_THAT(First.Heights, ElementsAre(1, 1, 2));
    EXPECT_THAT(Bus().Listeners(), IsEmpty());
    // The message is recorded although nobody was listening any more.
    EXPECT_EQ(Bus().TryGetLastMessage<FooterHeightChanged>()->NewHeight, 3);
}

TEST_F(MediatorTest, ADeliveryKeepsTheHandlersThatItBeganWith) {
    // Runs first and changes the list during the delivery. First still gets height 1 and Second
    // does not, as the change applies from the next send.
    const auto swapper = Bus().Listen([this](const FooterHeightChanged&) {
        Bus().Unlisten(&First, &Panel::OnHeight);
        Bus().Listen(&Second, &Panel::OnHeight);
    });
    Bus().Listen(&First, &Panel::OnHeight);
    SendHeight(1);
    // Without this the swapper would subscribe Second once more during the next send.
    Bus().Unlisten(swapper);
    SendHeight(2);
    EXPECT_THAT(First.Heights, ElementsAre(1));
    EXPECT_THAT(Second.Heights, ElementsAre(2));
}

TEST_F(MediatorTest, AHandlerThatThrowsEndsTheDeliveryAndNothingIsRecorded) {
    SendHeight(1);
    Bus().Listen(&First, &Panel::OnHeight);
    Bus().Listen<FooterHeightChanged>([](const auto&) { throw std::runtime_error("broken"); });
    Bus().Listen(&Second, &Panel::OnHeight);

    EXPECT_THROW(SendHeight(2), std::runtime_error);
    EXPECT_THAT(First.Heights, ElementsAre(2));
    EXPECT_THAT(Second.Heights, IsEmpty());
    // Recording comes after delivery, so the message that failed never replaces height 1.
    EXPECT_EQ(Bus().TryGetLastMessage<FooterHeightChanged>()->NewHeight, 1);
}

TEST_F(MediatorTest, AnInterfaceListensUntilItsOwnerDies) {
    auto panel = std::make_unique<Panel>();
    Bus().ListenFrom<IPanelListener>(*panel);
    SendHeight(1);
    Bus().Send(OpenMoreGamesPanel());
    EXPECT_THAT(panel->Heights, ElementsAre(1));
    EXPECT_EQ(panel->Openings, 1);

    panel.reset();
    // A subscription that outlived the panel would be called here on a destroyed object.
    SendHeight(2);
    EXPECT_THAT(Bus().Listeners(), IsEmpty());
}

TEST_F(MediatorTest, LateSubscribersCatchUpEachInTheirOwnWay) {
    Panel early;
    Panel replaying;
    Bus().InvokeOrListen(&early, &Panel::OnHeight);
    SendHeight(1);
    SendHeight(2);
    // With a message already in the history, InvokeOrListen delivers the latest one and does not
    // subscribe, so First misses height 3. InvokeAndListen does both, and ReadHistoryAndListen
    // replays all the earlier ones first.
    Bus().InvokeOrListen(&First, &Panel::OnHeight);
    Bus().InvokeAndListen(&Second, &Panel::OnHeight);
    MediatorExtensions::ReadHistoryAndListen(Bus(), &replaying, &Panel::OnHeight);
    SendHeight(3);

    EXPECT_THAT(early.Heights, ElementsAre(1, 2, 3));
    EXPECT_THAT(First.Heights, ElementsAre(2));
    EXPECT_THAT(Second.Heights, ElementsAre(2, 3));
    EXPECT_THAT(replaying.Heights, ElementsAre(1, 2, 3));
}

TEST_F(MediatorTest, SendFromMainThreadWaitsForTheNextFrameOnAnyThread) {
    Bus().Listen(&First, &Panel::OnHeight);
    Bus().SendFromMainThread(FooterHeightChanged(1));
    // Joining at once fixes the order of the two messages. Even the call made on the main thread
    // waits for the frame.
    std::thread([this] { Bus().SendFromMainThread(FooterHeightChanged(2)); }).join();
    EXPECT_THAT(First.Heights, IsEmpty());
    RunFrames();
    EXPECT_THAT(First.Heights, ElementsAre(1, 2));
}

TEST_F(MediatorTest, ALoggedExceptionKeepsItsType) {
    MediatorExtensions::LogException(Bus(), std::out_of_range("far"));
    // Rethrowing shows that the stored exception is still an out_of_range and was not cut down to
    // a base class.
    EXPECT_THROW(std::rethrow_exception(Bus().TryGetLastMessage<LogException>()->Exception), std::out_of_range);
}

TEST_F(MediatorTest, TheLastRegisteredResponderAnswersAtOnce) {
    EXPECT_FALSE(Bus().TryRequest<Answer>());
    EXPECT_TRUE(Bus().TryRegisterResponse<Answer>([] { return Answer{1}; }));
    // RegisterResponse replaces the responder in place, while TryRegisterResponse refuses when
    // there is one, so the answer stays 2.
    Bus().RegisterResponse<Answer>([] { return Answer{2}; });
    EXPECT_FALSE(Bus().TryRegisterResponse<Answer>([] { return Answer{3}; }));

    EXPECT_EQ(Bus().TryRequest<Answer>()->Value, 2);
    EXPECT_EQ(Bus().Request<Answer>().Result()->Value, 2);
    EXPECT_THAT(Bus().Requesters(), ElementsAre(TypeId::Of<Answer>()));
}

TEST_F(MediatorTest, PendingRequestsEachCallTheResponderOnceItExists) {
    const Task<std::optional<Answer>> first = Bus().Request<Answer>();
    const Task<std::optional<Answer>> second = Bus().Request<Answer>();
    RunFor(0.1);
    EXPECT_FALSE(first.IsDone());

    int calls = 0;
    // The two waiting requests each make their own call: the first gets 7, and the second's
    // exception stays in its task until Result is read.
    Bus().RegisterResponse<Answer>([&calls] { return ++calls == 1 ? Answer{7} : throw std::range_error("spent"); });
    RunFrames(3);
    EXPECT_EQ(first.Result()->Value, 7);
    EXPECT_THROW(second.Result(), std::range_error);
    EXPECT_EQ(calls, 2);
}

TEST_F(MediatorTest, ARequestThatNobodyAnswersEndsWithNothingAfterItsCall) {
    const Task<std::optional<Answer>> pending = Bus().Request<Answer>();
    Bus().MarkUnanswered(TypeId::Of<Answer>());
    const Task<std::optional<Answer>> later = Bus().Request<Answer>();
    // Even when the type is already marked, the empty answer does not come inside the call.
    EXPECT_FALSE(later.IsDone());
    RunFor(0.1);
    EXPECT_EQ(pending.Result(), std::nullopt);
    EXPECT_EQ(later.Result(), std::nullopt);

    // Registering a responder lifts the mark, and requests are answered at once again.
    Bus().RegisterResponse<Answer>([] { return Answer{4}; });
    EXPECT_EQ(Bus().Request<Answer>().Result()->Value, 4);
}

TEST_F(MediatorTest, RequestAllCallsOnlyTheMultiRespondersThatAreRead) {
    int calls = 0;
    // Asked for before any responder exists: the responders are looked up and called as the result
    // is read. The single responder's -1 is not among the answers.
    const auto answers = Bus().RequestAll<Answer>();
    Bus().RegisterResponse<Answer>([] { return Answer{-1}; });
    for (const int value : {1, 2, 3}) {
        Bus().RegisterForMultiResponse<Answer>([&calls, value] {
            ++calls;
            return Answer{value};
        });
    }
    EXPECT_EQ((*answers.begin()).Value, 1);
    EXPECT_EQ(calls, 1);

    std::vector<int> values;
    for (const Answer answer : answers) values.push_back(answer.Value);
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
    // One call for the first read and three for the loop, which starts over, as answers are not
    // kept.
    EXPECT_EQ(calls, 4);
}

}  // namespace
