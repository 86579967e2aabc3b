/*
 * Keeps the suspended waits in a list and, on a call for some point of the frame, polls those that
 * qualify and steps the tasks whose wait is over. A wait arrives through `Wait::Schedule`, is
 * polled in `ResumeWhere` and leaves once its pointer has been cleared. Tasks are held weakly, so
 * an entry whose task has ended is swept out by the next pass.
 */
#include "engine/tasks/Scheduler.h"

#include <utility>

#include "base/Global.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"

namespace {

std::shared_ptr<Detail::TaskState> IfPending(const std::weak_ptr<Detail::TaskState>& task) {
    auto alive = task.lock();
    return alive && !alive->IsDone() ? alive : nullptr;
}

}  // namespace

Scheduler& Scheduler::Current() {
    return Global<Scheduler>::Get();
}

void Scheduler::Add(Detail::TaskState& task, Wait& wait) {
    _waiting.push_back({task.weak_from_this(), &wait, Time::FrameCount()});
    FrameDemand::Now();  // for the first look at the wait
}

void Scheduler::Track(Detail::TaskState& task) {
    // Ended tasks are swept out only when the vector is full, which spares most calls the search.
    if (_tracked.size() == _tracked.capacity()) std::erase_if(_tracked, std::not_fn(IfPending));
    _tracked.push_back(task.weak_from_this());
}

template <class Filter>
void Scheduler::ResumeWhere(Filter isLookedAt) {
    // By index, as the steps add waits. Those are left for the next pass.
    for (std::size_t i = 0, count = _waiting.size(); i < count; ++i) {
        // An ended task skips the filter, which would read a wait that may be gone with its frame.
        if (const auto waiter = IfPending(_waiting[i].Waiter)) {
            if (!isLookedAt(_waiting[i])) continue;
            bool isOver = false;
            waiter->RunPinned([&isOver, wait = _waiting[i].Awaited] { isOver = wait->Poll(); });
            if (!isOver) continue;
        }
        // Marks the entry for removal before the step, which may add waits and so move the
        // vector's elements.
        _waiting[i].Awaited = nullptr;
        const auto task = IfPending(_waiting[i].Waiter);  // anew: the condition may have ended it
        if (!task) continue;
        task->Resume();
        FrameDemand::Now();  // the step may have done what another task waits for
    }
    std::erase_if(_waiting, [](const Entry& entry) { return !entry.Awaited; });
}

void Scheduler::Resume(WaitPoint point) {
    ResumeWhere([point, frame = Time::FrameCount()](const Entry& entry) {
        // An `Update` wait added in frame 7 is first looked at in frame 8.
        return entry.Awaited->_terms.Point == point && (point != WaitPoint::Update || entry.Frame != frame);
    });
}

void Scheduler::ResumeCancelled() {
    ResumeWhere([](const Entry& entry) { return entry.Awaited->_terms.Token.stop_requested(); });
}

void Scheduler::StopAll() {
    // A task found in both lists is done by its second turn and is skipped.
    for (const auto& entry : std::exchange(_waiting, {})) _tracked.push_back(entry.Waiter);
    for (const auto& task : std::exchange(_tracked, {})) {
        if (const auto pending = IfPending(task)) pending->Stop();
    }
}
