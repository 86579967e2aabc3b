/*
 * Runs the tracking question as a launch does and checks the status it ends with on Android, on
 * iOS and in the editor's simulation. StatusAfter is one whole launch, and the profile outlives
 * it, so a second call in a test stands for the next start of the app.
 */
#include "privacy/tracking/Att.h"
#include "privacy/tracking/EditorAttProvider.h"
#include "support/ServiceTest.h"
#include "support/Shot.h"

namespace {

using namespace Tessora::Modules::ATT;

class AttTest : public PhoneServiceTest {
protected:
    /// Launches, and runs the post-init step, which a tap on `answer` ends. Without one, nothing may be asked.
    AttStatus StatusAfter(std::string_view answer = {}) {
        Restart();
        Scenes::AddTemplate(std::string(Providers::EditorAttProvider::EditorAttPopupPath), EditorAttPopupView::Build);
        Att& att = Create<Att>();
        bool wasShown = false;
        // Added before PostInit, which shows the popup within the call itself: `wasShown` is read
        // with no time run in between.
        att.OnAttShown.Add([&wasShown] { wasShown = true; });
        const Task<> postInit = att.PostInit({});
        EXPECT_EQ(wasShown, !answer.empty());

        if (wasShown) {
            RunFor(1);
            Shot("tracking-" + att.ProviderVersion());
            EXPECT_FALSE(postInit.IsDone() || att.IsAttAnswered());
            Tap(answer);
            RunFor(0.2);
            EXPECT_FALSE(IsVisible(answer));
        }
        EXPECT_EQ(postInit.Status(), TaskStatus::Succeeded);
        EXPECT_TRUE(att.IsAttAnswered());
        return att.CurrentAttStatus();
    }
};

TEST_F(AttTest, AndroidHasNothingToAsk) {
    EXPECT_EQ(StatusAfter(), AttStatus::Disabled);
}

TEST_F(AttTest, IosAsksOnceAndThenFollowsTheSystemsSetting) {
    Profile.Platform = RuntimePlatform::IPhone;
    EXPECT_EQ(StatusAfter("Do not track"), AttStatus::Declined);
    EXPECT_EQ(StatusAfter(), AttStatus::Declined);

    Profile.Services["Tracking"] = {{"IsAllowed", true}};
    EXPECT_EQ(StatusAfter(), AttStatus::Accepted);
}

TEST_F(AttTest, TheSimulationRemembersOnlyThatItHasAsked) {
    Profile.Platform = RuntimePlatform::IPhone;
    Profile.IsEditor = true;
    EXPECT_EQ(StatusAfter("Deny"), AttStatus::Declined);
    // The denial held for its own launch only; the next one asks nothing and reports Accepted.
    EXPECT_EQ(StatusAfter(), AttStatus::Accepted);
}

}  // namespace
