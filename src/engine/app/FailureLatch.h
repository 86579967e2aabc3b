// A failure that may come back again and again, told once until it has been put right.
#pragma once

#include <atomic>

/// Between a failure and the next success, the same failure is not told again: a write that keeps failing, a server
/// that stays silent. The success that ends it may be worth a line of its own. Usable from any thread.
class FailureLatch {
public:
    /// Gives whether the failure is new since the last success, and so is to be told.
    bool Fail() { return !_isFailing.exchange(true); }
    /// Gives whether it ends a failure.
    bool Succeed() { return _isFailing.exchange(false); }
    bool IsFailing() const { return _isFailing; }

private:
    std::atomic<bool> _isFailing = false;
};
