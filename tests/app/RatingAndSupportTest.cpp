/*
 * Follows the user from the table to the support form, the help center and the rating question.
 * The tests set the configuration or the rating data in the running app, then tap their way
 * through, and take pictures of the screens on a phone and a tablet.
 */
#include "app/menus/MenusTest.h"
#include "engagement/rating/AppRatingModule.h"
#include "framework/contracts/support/CustomerSupportConfiguration.h"
#include "framework/modules/TessoraInitializer.h"
#include "support/Shot.h"

namespace {

using Tessora::Modules::AppRating::AppRatingModule;
using TessoraCore::CustomerSupport::CustomerSupportConfiguration;
using TessoraCore::Initialization::TessoraInitializer;

class RatingAndSupport : public MenusTest, public testing::WithParamInterface<const char*> {};

TEST_P(RatingAndSupport, ContactFormOpensFromTheSettingsAndLeadsBack) {
    SitAtTable(GetParam());
    Follow({"Settings", "Contact Us"});
    WaitFor("SupportName");
    Shot(std::string("support-form-") + GetParam());
    PressKey(Key::Back);
    EXPECT_FALSE(IsVisible("SupportName"));
    EXPECT_TRUE(CanTap("Contact Us"));
}

TEST_P(RatingAndSupport, HelpCenterComesFirstOnceItHasCategories) {
    SitAtTable(GetParam());
    // Set after the launch but before the page is opened, so that Contact Us leads to the help
    // center and not straight to the form.
    TessoraCore::Services::Configurations()->Get<CustomerSupportConfiguration>().FaqIDs = {1, 2};
    Follow({"Settings", "Contact Us"});
    WaitFor("How do I go alone?");
    Shot(std::string("support-help-") + GetParam());
    Follow({"Why did a Jack beat my Ace?"});
    Shot(std::string("support-article-") + GetParam());
    Tap("CloseSupport");
    EXPECT_TRUE(CanTap("Contact Us"));
}

TEST_P(RatingAndSupport, ContinueAfterAHandAsksForARating) {
    SitAtTable(GetParam());
    // A reference, so the next two lines change the module's own data: enough events and a first
    // launch long ago, which makes the question due at the next Continue.
    auto& data = TessoraInitializer::Find<AppRatingModule>()->Data();
    data.EventCount = AppRatingModule::MinEvents;
    data.DateFirstLaunched = DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Local).ToBinary();
    Tap("OrderUp");
    Do("play-hands 1");
    WaitFor("NextHand");
    // The button can be in view before it answers a tap.
    ASSERT_TRUE(RunUntil([] { return CanTap("NextHand"); }));
    Follow({"NextHand"});
    Shot(std::string("rating-question-") + GetParam());

    Follow({"OneToFourStars", "FeedbackText"});
    // The blank line and the many breaks try the field with text of several lines.
    Type("The other team always seems to hold both bowers.\n\nA second line\nA third\nA fourth\nAnd a fifth");
    Shot(std::string("rating-feedback-") + GetParam());
    Tap("SubmitFeedback");
    // Exactly one ticket may be sent for one tap.
    EXPECT_TRUE(RunUntil([this] { return Journalled("support", "ticket").size() == 1; }, 3));
}

INSTANTIATE_TEST_SUITE_P(, RatingAndSupport, testing::Values("phone", "tablet"), DeviceTestName);

}  // namespace
