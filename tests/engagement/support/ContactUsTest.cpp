/*
 * Works the contact form, attachments and help centre by taps on a simulated phone, then checks
 * the tickets filed in the outbox, the journal of calls and the number of banned ad types.
 * Behaviour of the service is steered by JSON in the profile, which SteerService puts in place
 * before it restarts the app, so a test steers first and opens the screens afterwards. Time is
 * simulated: limits are tested by running to just before and just after them. The last test checks
 * the HTML conversion by itself, without the fixture.
 */
#include "engagement/support/SupportTest.h"
#include "engagement/support/ZendeskCore.h"
#include "engagement/support/form/FormField.h"
#include "engagement/support/helpcenter/HtmlText.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/ui/Inspection.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "support/Shot.h"

namespace {

using namespace TessoraCore;
using Firebase::Crashlytics::CustomKey;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view Unreachable =
    "Support cannot be reached just now. Please check your connection and try again.";

class ContactUs : public SupportTest {
protected:
    // Replaces the whole "Support" entry, so nothing of an earlier behaviour is merged in. The
    // restart follows the change so that the new run starts with it.
    void SteerService(std::string_view behaviour) {
        Profile.Services["Support"] = ParseJson(behaviour);
        Restart();
    }

    // Waits for the form's name field by default. Once categories are configured the help centre
    // comes first, so those callers name a text they expect there, or "Try again" when the
    // articles fail.
    void Open(std::string_view awaited = "SupportName") {
        Services::CustomerSupport()->OpenContactUs();
        WaitFor(awaited);
    }

    // Type names no field; the tap before it decides where the text goes.
    void Fill(std::string_view field, std::string text) {
        Tap(field);
        Type(std::move(text));
    }

    void FillAll() {
        Fill("SupportName", "Ada");
        Fill("SupportEmail", "ada@example.com");
        Fill("SupportMessage", "Where is my bower?");
    }

    // The file has to be in the device's downloads before the picker opens, because it is chosen
    // there by tapping its name.
    void Attach(const std::string& name, std::string_view bytes) {
        const auto downloads = Device().Folder.DeviceFiles() / "downloads";
        std::filesystem::create_directories(downloads);
        WriteFile(downloads / name, bytes);
        Tap("Attach a file");
        WaitFor("Choose a file");
        Shot("support-files");
        Tap(name);
        RunFrames(2);
    }

    // With categories set, OpenContactUs leads to the help centre instead of straight to the form.
    void ShowCategories(std::vector<std::int64_t> ids) {
        Configurations().Get<CustomerSupport::CustomerSupportConfiguration>().FaqIDs = std::move(ids);
    }
};

// Follows one ticket from the form to the outbox, then restarts to see that the name and address
// are filled in again.
TEST_F(ContactUs, FormSendsItsTicketAndRemembersTheSender) {
    Bus().Send(CustomKey("a", "1"));
    Open();
    EXPECT_EQ(BannedAds(), 2);
    // Key "a" was already sent as 1 before the form was opened. The value 3 must replace it, so
    // the last custom field ends with "a: 3" and "b: 2", and nothing of the empty key may stand
    // between or after them.
    for (const CustomKey& key : {CustomKey("b", "2"), CustomKey("", "x"), CustomKey("a", "3")}) Bus().Send(key);
    FillAll();
    Tap("SupportCategory");
    Tap("Game, Other question");
    Tap("Send");
    WaitFor("Thank you!");
    Shot("support-sent");

    const Json ticket = Ticket(1);
    EXPECT_EQ(ticket["subject"], "Euchre Studio Android v1.2");
    EXPECT_EQ(ticket["requester"], Json({{"name", "Ada"}, {"email", "ada@example.com"}}));
    EXPECT_EQ(ticket["tags"], Json::array({"ticket_type_contact_us"}));
    EXPECT_EQ(ticket["comment"]["body"],
              "Where is my bower? \n \nCategory: Game, Other question\n"
              "App Name: Euchre\nApp Display Name: Euchre\nDevice Model: Desktop Phone\n"
              "Operation System: Android OS / API-34\nLanguage: English\nDevice Language: English\nCountry: US\n"
              "App Version: 1.2\nScreen Dimension: 1080 x 2160 pixels");
    const Json& fields = ticket["custom_fields"];
    // An assertion rather than an expectation, since the checks below read up to index 22 and must
    // not run on a shorter list.
    ASSERT_EQ(fields.size(), 23);
    // The value is made from the title "Game, Other question": lower case, with the comma and each
    // space turned into an underscore, which gives two in a row after "game".
    EXPECT_EQ(fields[0], Json({{"id", 11600198080285}, {"value", "game__other_question"}}));
    EXPECT_EQ(fields[5]["value"], "devicetype_mobile");
    EXPECT_EQ(fields[6]["value"], "normal");
    EXPECT_THAT(fields[22]["value"].get<std::string>(), testing::EndsWith("a: 3\nb: 2\n"));

    Tap("Close");
    EXPECT_EQ(BannedAds(), 0);

    Restart();
    Open();
    for (const auto* text : {"Ada", "ada@example.com", "How can we help?"}) EXPECT_TRUE(IsVisible(text)) << text;
}

// Name and message stay empty and the address has no dot after the @, so all three notes must show
// at once and no ticket may be filed.
TEST_F(ContactUs, IncompleteFormIsNotSent) {
    Open();
    Fill("SupportEmail", "ada@example");
    Tap("Send");
    RunFrames(5);
    Shot("support-invalid");
    for (const auto* note :
         {"Please enter your name.", "Please enter a valid e-mail address.", "Please write a message."}) {
        EXPECT_TRUE(IsVisible(note)) << note;
    }
    EXPECT_EQ(TicketCount(), 0);

    // Each breaks a rule of its own: no text, nothing before the @, nothing after the dot, nothing
    // between @ and dot, a second @, and a space.
    for (const auto* text : {"", "@b.c", "a@b.", "a@.c", "a@b@c.d", "a b@c.d"}) {
        EXPECT_FALSE(Zendesk::UI::LooksLikeEmail(text)) << text;
    }
}

// An attachment belongs to the form it was added to: it is gone when that form is left, and gone
// again once its ticket is sent.
TEST_F(ContactUs, AttachmentsGoWithOneTicketOnly) {
    Open();
    Attach("dropped.txt", "no");
    Tap("Back");
    Open();
    FillAll();
    Attach("table.png", "picture");
    Shot("support-attached");
    Tap("Send");
    WaitFor("Thank you!");
    EXPECT_EQ(ReadFile(TicketFolder(1) / "attachments/table.png"), "picture");
    EXPECT_FALSE(exists(TicketFolder(1) / "attachments/dropped.txt"));

    // This message is filed without the form, so a file still held from the ticket before would
    // turn up in its folder.
    Services::CustomerSupport()->SendAppRatingMessage("Fine", {});
    ASSERT_TRUE(RunUntil([this] { return TicketCount() == 2; }));
    EXPECT_FALSE(exists(TicketFolder(2) / "attachments"));
}

TEST_F(ContactUs, FailedSendKeepsTheMessageForAnotherTry) {
    // The limit is 3 bytes and the file below has 4, one too many. The configured tag must be
    // added after the built-in one, not replace it.
    SteerService(R"({"Settings": {"MaxAttachmentBytes": 3, "Tags": ["mobile"]}})");
    Open();
    FillAll();
    Attach("big.png", "1234");
    Tap("Send");
    WaitFor("The file big.png is too large to attach.");
    Shot("support-error");

    // Leads back to the same form, with the file still attached and the text still there. Only the
    // file is removed before the second send, so the message in the ticket proves that the text
    // was kept.
    Tap("Try again");
    Tap("RemoveAttachment");
    Tap("Send");
    WaitFor("Thank you!");
    EXPECT_THAT(Ticket(1)["comment"]["body"].get<std::string>(), HasSubstr("Where is my bower?"));
    EXPECT_EQ(Ticket(1)["tags"], Json::array({"ticket_type_contact_us", "mobile"}));
}

TEST_F(ContactUs, ATicketThatSupportNeverAnswersFailsAtTheLimit) {
    SteerService(R"({"Tickets": {"Kind": "Silence"}})");
    Open();
    FillAll();
    Tap("Send");
    // Half a second short of the limit nothing may be reported yet; the next second ends half a
    // second past it.
    RunFor(OutsideWait::Limit.TotalSeconds() - 0.5);
    EXPECT_FALSE(IsVisible(Unreachable));
    RunFor(1);
    EXPECT_TRUE(IsVisible(Unreachable));
    EXPECT_TRUE(IsVisible("Try again"));

    // Starts empty, so a handler that is never called fails the check below just as a wrong answer
    // would.
    std::optional<bool> filed;
    Services::CustomerSupport()->SendAppRatingMessage("Fine", Handler<bool>([&](bool isFiled) { filed = isFiled; }));
    RunFor(OutsideWait::Limit.TotalSeconds() + 1);
    EXPECT_EQ(filed, false);
    EXPECT_EQ(TicketCount(), 0);
}

TEST_F(ContactUs, ATicketThatSupportWouldTakeOnlyAfterTheLimitIsEndedThere) {
    // The service would take the ticket after 12 s. With a limit of 10 s the failure shows by 10.5
    // s, and the 3 s that follow run past the moment at which the ticket would have been filed.
    SteerService(R"({"Tickets": {"DelayMilliseconds": 12000}})");
    Open();
    FillAll();
    // The second round shows that a send that was ended neither blocks the form nor files its
    // ticket late.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        Tap("Send");
        RunFor(OutsideWait::Limit.TotalSeconds() + 0.5);
        EXPECT_TRUE(IsVisible(Unreachable)) << attempt;
        RunFor(3);
        EXPECT_EQ(TicketCount(), 0) << attempt << ": it is not sent once the player has been told that it failed";
        Tap("Try again");
    }

    std::optional<bool> filed;
    Services::CustomerSupport()->SendAppRatingMessage("Fine", Handler<bool>([&](bool isFiled) { filed = isFiled; }));
    // Runs to 13 s, again past the 12 s at which the service would have taken it.
    RunFor(OutsideWait::Limit.TotalSeconds() + 3);
    EXPECT_EQ(filed, false);
    EXPECT_EQ(TicketCount(), 0);
}

TEST_F(ContactUs, AHelpCentreThatSupportNeverSendsFailsAtTheLimit) {
    SteerService(R"({"Articles": {"Kind": "Silence"}})");
    ShowCategories({1});
    Services::CustomerSupport()->OpenContactUs();
    // Counted from the opening, while the wait for the articles begins only after the support
    // object has been created. At the limit itself that wait is therefore still open, and 1.5 s
    // more ends it.
    RunFor(OutsideWait::Limit.TotalSeconds());
    EXPECT_FALSE(IsVisible(Unreachable));
    RunFor(1.5);
    EXPECT_TRUE(IsVisible(Unreachable));
    EXPECT_TRUE(IsVisible("Try again"));
}

TEST_F(ContactUs, EveryWayOutLiftsTheBans) {
    // Failing articles bring up the error screen, and silent tickets keep the form in its sending
    // state, so both can be left by hand below.
    SteerService(R"({"Articles": {"Kind": "Failure"}, "Tickets": {"Kind": "Silence"}})");
    // Expects the support screens to be open when called. It checks the bans both before and after
    // leaving, so bans that were never set cannot pass as lifted.
    const auto expectClosedBy = [this](const auto& leave) {
        EXPECT_EQ(BannedAds(), 2);
        leave();
        RunFrames();
        EXPECT_EQ(BannedAds(), 0);
        EXPECT_TRUE(Inspection::Items().empty());
    };

    // Without categories these two cases leave the form: once untouched, by the device's Back key,
    // and once in the middle of a send.
    Open();
    expectClosedBy([this] { PressKey(Key::Back); });
    Open();
    FillAll();
    Tap("Send");
    expectClosedBy([this] { Tap("Back"); });

    // From here on the articles are asked for and fail, so the last two cases leave the error
    // screen.
    ShowCategories({1});
    Open("Try again");
    expectClosedBy([this] { Tap("Close"); });
    Open("Try again");
    expectClosedBy([this] { PressKey(Key::Back); });
}

TEST_F(ContactUs, StartThatNeverAnswersIsGivenUpAndTheNextTryStartsAgain) {
    // Each start takes the next entry: the first never answers, the second fails only after 12 s,
    // and the third finds no entry left and succeeds.
    SteerService(R"({"Starts": [{"Kind": "Silence"}, {"Kind": "Failure", "DelayMilliseconds": 12000}]})");
    // Taken once; the list goes on growing, so its later sizes count the errors logged since.
    const auto& errors = Record<Mediator::LogException>();
    Services::CustomerSupport()->OpenContactUs();
    // Creation takes 0.5 s and the start may take 5 s, so the wait ends at 5.5 s. This stops at
    // 5.4 s, and the next 0.2 s cross the limit.
    RunFor(0.5 + Zendesk::ZendeskCore::StartLimit.TotalSeconds() - 0.1);  // after the creation's half second
    EXPECT_TRUE(IsVisible("Loading…"));
    RunFor(0.2);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_THAT(Logged(LogLevel::Warning),
                ElementsAre(HasSubstr("Customer support's start did not answer within 5 s")));
    EXPECT_FALSE(IsVisible("Loading…"));
    EXPECT_TRUE(IsVisible(Unreachable));
    Tap("Close");
    EXPECT_TRUE(Inspection::Items().empty());
    EXPECT_EQ(BannedAds(), 0);

    std::optional<bool> filed;
    Services::CustomerSupport()->SendAppRatingMessage("Fine", Handler<bool>([&](bool isFiled) { filed = isFiled; }));
    // Past the 5.5 s of creation and limit, yet well before the second start's own failure at 12
    // s, so the false answer comes from giving up.
    RunFor(6.2);
    EXPECT_EQ(filed, false);
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(Journalled("support", "start").size(), 2);

    Services::CustomerSupport()->OpenContactUs();
    WaitFor("SupportName");
    EXPECT_EQ(Journalled("support", "start").size(), 3);
    RunFor(7);  // past the late failure of the second start, which changes nothing
    FillAll();
    Tap("Send");
    WaitFor("Thank you!");
}

TEST_F(ContactUs, WithNoConnectionThePlayerIsToldAndCanTryAgain) {
    Application::SetReachability(NetworkReachability::NotReachable);
    const auto expectTold = [this] {
        Services::CustomerSupport()->OpenContactUs();
        // Shorter than the 5 s limit of a start, so the message must come from the missing
        // connection and not from a wait that ran out.
        RunFor(2);
        EXPECT_FALSE(IsVisible("Loading…"));
        EXPECT_TRUE(IsVisible(Unreachable));
        EXPECT_EQ(BannedAds(), 2);
    };
    expectTold();
    Shot("support-unreachable");
    PressKey(Key::Back);
    EXPECT_TRUE(Inspection::Items().empty());
    EXPECT_EQ(BannedAds(), 0);

    expectTold();
    // The connection has to be back before the tap, since the new try looks at it afresh.
    Application::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Tap("Try again");
    WaitFor("SupportName");
    EXPECT_FALSE(IsVisible(Unreachable));
    PressKey(Key::Back);
    EXPECT_EQ(BannedAds(), 0);
}

TEST_F(ContactUs, CallsDuringTheFirstWaitShareOneSupportObject) {
    Services::CustomerSupport()->SendAppRatingMessage("First", {});
    // Falls within the half second that creation takes, so the second message arrives while the
    // first still waits. Both must be filed after a single start.
    RunFor(0.2);
    Services::CustomerSupport()->SendAppRatingMessage("Second", {});
    RunFor(2);
    EXPECT_EQ(TicketCount(), 2);
    EXPECT_EQ(Journalled("support", "start").size(), 1);
}

TEST_F(ContactUs, HelpCenterListsOnlyTheConfiguredCategories) {
    ShowCategories({1});
    Open("Scoring");
    Shot("support-help");
    const auto items = Inspection::Items();
    EXPECT_EQ(std::ranges::count(items, "Playing Euchre", &ScreenItem::Text), 1);
    EXPECT_FALSE(IsVisible("Your data"));

    // Opens one article and goes back before the next, so Back must return to the list rather than
    // close support.
    Tap("How do I go alone?");
    PressKey(Key::Back);
    Tap("Why did a Jack beat my Ace?");
    RunFrames();
    Shot("support-article");
    EXPECT_TRUE(IsVisible("Why did a Jack beat my Ace?"));
    EXPECT_TRUE(IsVisible("Any trump beats any card of another suit."));
    // Blocks left over from the article opened before would show up in this count.
    EXPECT_EQ(Scenes::FindObject("Body")->ChildCount(), 6);

    Tap("Write to us");
    EXPECT_TRUE(IsVisible("SupportName"));
    Tap("CloseSupport");
    EXPECT_EQ(BannedAds(), 0);
}

TEST(HtmlText, MarkupBecomesBlocksOfPlainText) {
    using namespace Zendesk::UI::HelpCenter;
    using enum TextBlock::Kind;
    // Tag names count in either case and attributes are dropped; a line break with a space becomes
    // one space; inline tags do not split a paragraph. Entities are decoded once only, so
    // "&amp;lt;" yields "&lt;" and not "<", and a "<" that opens no tag stays as text.
    EXPECT_THAT(SplitIntoBlocks("<H2 id=x>Trump</H2>one\n <b>two</b><ul><li>&amp;lt; &lt;</li></ul>1 < 2"),
                ElementsAre(TextBlock{Heading, "Trump"}, TextBlock{Paragraph, "one two"}, TextBlock{ListItem, "&lt; <"},
                            TextBlock{Paragraph, "1 < 2"}));
    EXPECT_EQ(ClearHtmlText("<p>Q &amp; A</p><p>More</p>"), "Q & A More");
}

}  // namespace
