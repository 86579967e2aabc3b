/*
 * Feeds one value with a line break in it through the Firebase truncator and validator, the
 * AppsFlyer validator and the AppsFlyer callbacks, then reads what reached the error log. The
 * Firebase classes report through a handler passed to them, which forwards to ReportBrokenRule on
 * the test's bus. The others are called without such a handler, yet their reports must be quoted
 * in the same way.
 */
#include <functional>
#include <string>
#include <vector>

#include "analytics/ProviderSupport.h"
#include "analytics/attribution/AppsFlyerCallbackReceiver.h"
#include "analytics/attribution/AppsFlyerDataValidator.h"
#include "analytics/provider/FirebaseDataTruncator.h"
#include "analytics/provider/FirebaseDataValidator.h"
#include "support/ServiceTest.h"

namespace {

using namespace Tessora::Modules;
using Firebase::Analytics::Provider::FirebaseDataTruncator;
using Firebase::Analytics::Provider::FirebaseDataValidator;
using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

using DataChecks = ServiceTest;

TEST_F(DataChecks, AnOutsideValueReachesTheLogQuotedSoThatItCannotForgeALine) {
    // The line break stands behind 95 harmless characters, so a report that quoted only the start
    // of the value would not contain the expected ending.
    const std::string forged = std::string(95, 'x') + "\n01:00:00.000 error FORGED LINE";
    const FirebaseDataTruncator truncator([this](std::string_view text, const std::exception& error) {
        TessoraCore::Analytics::ReportBrokenRule(Bus(), "FirebaseProvider", text, error);
    });
    const FirebaseDataValidator validator([this](std::string_view text, const std::exception& error) {
        TessoraCore::Analytics::ReportBrokenRule(Bus(), "FirebaseProvider", text, error);
    });
    auto& receiver = SceneObject::Create("receiver").Add<AppsFlyer::AppsFlyerCallbackReceiver>(Bus());
    // The lambdas capture by reference, so the forged text and the checkers must outlive the loop
    // that runs them. An entry added here has to produce one error line, because the expected
    // number of reports is the size of this array.
    const std::function<void()> checks[] = {
        [&] { truncator.TruncateEventName(forged); },
        [&] { truncator.TruncateParameterValue(forged); },
        [&] { validator.ValidateEventName(forged); },
        [&] { validator.ValidateParametersLength(forged, 26); },
        [&] { validator.ValidateParameterName("event", forged); },
        [&] { validator.ValidateParameterValue("event", "name", forged); },
        [&] { validator.ValidatePropertyData(forged, "value"); },
        [&] { validator.ValidatePropertyData("name", forged); },
        [&] { AppsFlyer::AppsFlyerDataValidator::ValidateEventName(forged); },
        [&] { AppsFlyer::AppsFlyerDataValidator::ValidateParameterName("event", forged); },
        [&] { AppsFlyer::AppsFlyerDataValidator::ValidateParameterValue("event", "name", forged); },
        [&] { receiver.onConversionDataFail(forged); },
        [&] { receiver.onAppOpenAttributionFailure(forged); },
        [&] { receiver.onInviteLinkGeneratedFailure(forged); },
    };
    for (const auto& check : checks) check();
    std::vector<std::string> reports = Logged(LogLevel::Error);
    // Lines that begin with "Handled Exception" are taken out before counting, so that one report
    // per check remains.
    std::erase_if(reports, [](const std::string& line) { return line.starts_with("Handled Exception"); });
    // The size has to be checked too, since Each also holds for an empty list. The raw string
    // expects a backslash and an "n" followed later by the closing quote, which shows that the
    // value was escaped and quoted to its end.
    EXPECT_THAT(reports, AllOf(SizeIs(std::size(checks)), Each(HasSubstr(R"(\n01:00:00.000 error FORGED LINE")")),
                               Each(Not(HasSubstr("\n")))));
}

}  // namespace
