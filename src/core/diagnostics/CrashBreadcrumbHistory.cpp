/*
 * Passes lines straight to the platform's crash reporter without buffering them, so a line that
 * comes while the shared flag is off, or when no reporter is found, is lost for good.
 */
#include "core/diagnostics/CrashBreadcrumbHistory.h"

#include "base/Global.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"

namespace {

struct BreadcrumbState {
    bool AllowLog = false;
};

}  // namespace

bool CrashBreadcrumbHistory::AllowLog() {
    return Global<BreadcrumbState>::Get().AllowLog;
}

void CrashBreadcrumbHistory::SetAllowLog(bool allowLog) {
    Global<BreadcrumbState>::Get().AllowLog = allowLog;
}

void CrashBreadcrumbHistory::LogHistory(std::string_view text) {
    if (!AllowLog()) return;
    if (auto* reporter = Platform::Find<Platform::ICrashReporter>()) reporter->Log(text);
}
