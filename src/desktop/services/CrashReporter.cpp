/*
 * Journals reports that arrive in two ways: through the methods that the app calls, and through
 * two events that the constructor subscribes to. Apart from the switch for collection, they pass
 * through Record, which drops them while collection is off.
 */
#include "desktop/services/CrashReporter.h"

#include "base/Errors.h"
#include "engine/app/ForcedCrash.h"
#include "engine/app/UncaughtErrors.h"

namespace Desktop {
namespace {

constexpr std::string_view Service = "crash_reporter";

}  // namespace

CrashReporter::CrashReporter(const Device& device) : _journal(device.Journal) {
    UncaughtErrors::OnReported().Add(
        this, [this](const std::string& message) { Record("uncaught_error", {{"message", message}}); });
    ForcedCrash::OnCrashing().Add(this, [this](CrashKind kind) { Record("native_crash", {{"kind", EnumName(kind)}}); });
}

void CrashReporter::SetCollectionEnabled(bool isEnabled) {
    _isCollecting = isEnabled;
    // Goes straight to the journal, as Record would drop the entry that switches collection off.
    _journal.Record(Service, "set_collection_enabled", {{"enabled", isEnabled}});
}

void CrashReporter::SetUserId(std::string_view id) {
    Record("set_user_id", {{"id", id}});
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    Record("set_custom_key", {{"key", key}, {"value", value}});
}

void CrashReporter::Log(std::string_view message) {
    Record("log", {{"message", message}});
}

void CrashReporter::LogException(const std::exception_ptr& error) {
    Record("log_exception", {{"message", MessageOf(error)}});
}

void CrashReporter::Record(std::string_view call, const Json& details) {
    // The flag is atomic, so an error reported on another thread may read it while the app changes
    // it.
    if (_isCollecting) _journal.Record(Service, call, details);
}

}  // namespace Desktop
