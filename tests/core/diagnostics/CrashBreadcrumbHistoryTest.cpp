/*
 * Checks that a breadcrumb logged before logging is allowed is dropped, not held back and
 * delivered later, and that a permitted one is formatted before the reporter receives its line.
 */
#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"
#include "support/FakeCrashReporter.h"

namespace {

using Breadcrumbs = EngineTest;

TEST_F(Breadcrumbs, ReachTheReporterOnlyOnceAllowed) {
    const auto reporter = std::make_shared<FakeCrashReporter>();
    Platform::Install<Platform::ICrashReporter>(reporter);

    CrashBreadcrumbHistory::LogHistory("too early");
    CrashBreadcrumbHistory::SetAllowLog(true);
    CrashBreadcrumbHistory::LogHistory("hand {0}", 2);
    EXPECT_THAT(reporter->Lines, testing::ElementsAre("hand 2"));
}

}  // namespace
