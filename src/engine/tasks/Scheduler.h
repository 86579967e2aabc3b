// Resumes waiting tasks from the frame loop.
#pragma once

#include <memory>
#include <vector>

#include "engine/tasks/Wait.h"

class Scheduler {
public:
    static Scheduler& Current();

    void Add(Detail::TaskState& task, Wait& wait);
    /// Remembers a task of some scope, so that `StopAll` reaches it.
    void Track(Detail::TaskState& task);

    /// Resumes, oldest wait first, the tasks whose wait at this point is over.
    void Resume(WaitPoint point);
    /// Lets the tasks whose token has been cancelled see that, without another frame.
    void ResumeCancelled();
    void StopAll();

private:
    struct Entry {
        std::weak_ptr<Detail::TaskState> Waiter;
        Wait* Awaited;  // in the waiter's frame, so valid only while the waiter is pending
        int Frame;
    };

    template <class Filter>
    void ResumeWhere(Filter isLookedAt);

    std::vector<Entry> _waiting;
    std::vector<std::weak_ptr<Detail::TaskState>> _tracked;
};
