// The game's last steps, kept so that a crash report can carry them.
#pragma once

#include <string_view>

#include "base/text/Format.h"

class CrashBreadcrumbHistory {
public:
    /// Off at every launch, until the remote configuration turns it on. Lines are dropped meanwhile.
    static bool AllowLog();
    static void SetAllowLog(bool allowLog);

    static void LogHistory(std::string_view text);

    /// Fills the placeholders of `Format`, but only for a line that is kept.
    template <class First, class... Rest>
    static void LogHistory(std::string_view format, const First& first, const Rest&... rest) {
        if (AllowLog()) LogHistory(Format(format, first, rest...));
    }
};
