// Stands in for the crash reporter: the journal gets what it would have sent.
#pragma once

#include <atomic>

#include "base/Handle.h"
#include "desktop/Device.h"
#include "platform/ICrashReporter.h"

namespace Desktop {

/// It notices uncaught errors and forced crashes by itself.
class CrashReporter final : public Platform::ICrashReporter, public Trackable {
public:
    explicit CrashReporter(const Device& device);

    bool IsCollectionEnabled() const override { return _isCollecting; }
    /// Journalled whether it is on or off, so that a withdrawal can be seen to reach it.
    void SetCollectionEnabled(bool isEnabled) override;

    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view message) override;
    void LogException(const std::exception_ptr& error) override;

private:
    void Record(std::string_view call, const Json& details);

    Journal& _journal;
    std::atomic<bool> _isCollecting = false;
};

}  // namespace Desktop
