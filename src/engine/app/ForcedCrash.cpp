/*
 * Tells the listeners, then ends the process by the signal or runtime call that belongs to the
 * kind.
 */
#include "engine/app/ForcedCrash.h"

#include <csignal>
#include <cstdlib>
#include <exception>

#include <cxxabi.h>

#include "base/Global.h"
#include "engine/app/UncaughtErrors.h"

namespace {

struct CrashEvents {
    Event<CrashKind> Crashing;
};

/// Past any handler, such as a sanitizer's, which would turn the signal into an ordinary exit.
void DieOf(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

void ForcedCrash::Raise(CrashKind kind) {
    // Guarded, so that a handler that throws cannot prevent the crash.
    UncaughtErrors::RaiseGuarded(OnCrashing(), kind);
    switch (kind) {
        case CrashKind::AccessViolation: DieOf(SIGSEGV); break;
        case CrashKind::FatalError: DieOf(SIGILL); break;
        case CrashKind::PureVirtualCall: abi::__cxa_pure_virtual();
        case CrashKind::RuntimeAbort: std::terminate();
        case CrashKind::Abort: break;
    }
    // Reached by Abort, and also when raise returns because the signal is blocked, so the function
    // keeps its promise not to return.
    std::abort();
}

Event<CrashKind>& ForcedCrash::OnCrashing() {
    return Global<CrashEvents>::Get().Crashing;
}
