// Ends the process on purpose, the way a native fault would, so that a tester can try the crash reporting.
#pragma once

#include "base/Describe.h"
#include "base/Event.h"

enum class CrashKind { AccessViolation, FatalError, Abort, PureVirtualCall, RuntimeAbort };
BOOST_DESCRIBE_ENUM(CrashKind, AccessViolation, FatalError, Abort, PureVirtualCall, RuntimeAbort)

namespace ForcedCrash {

/// Nothing is saved and no destructor runs.
[[noreturn]] void Raise(CrashKind kind);

/// The last thing that happens before the end.
Event<CrashKind>& OnCrashing();

}  // namespace ForcedCrash
