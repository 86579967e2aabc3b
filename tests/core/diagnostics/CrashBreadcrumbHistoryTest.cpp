#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"
#include "support/EngineTest.h"

namespace {

struct Reporter : Platform::ICrashReporter {
    bool IsCollectionEnabled() const override { return true; }
    void SetCollectionEnabled(bool) override {}
    void SetUserId(std::string_view) override {}
    void SetCustomKey(std::string_view, std::string_view) override {}
    void Log(std::string_view message) override { Lines.emplace_back(message); }
    void LogException(const std::exception_ptr&) override {}

    std::vector<std::string> Lines;
};

using Breadcrumbs = EngineTest;

TEST_F(Breadcrumbs, ReachTheReporterOnlyOnceAllowed) {
    const auto reporter = std::make_shared<Reporter>();
    Platform::Install<Platform::ICrashReporter>(reporter);

    CrashBreadcrumbHistory::LogHistory("too early");
    CrashBreadcrumbHistory::SetAllowLog(true);
    CrashBreadcrumbHistory::LogHistory("hand {0}", 2);
    EXPECT_THAT(reporter->Lines, testing::ElementsAre("hand 2"));
}

}  // namespace
