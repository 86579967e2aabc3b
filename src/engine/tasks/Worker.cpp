/*
 * Runs posted jobs on threads that coordinate through one shared `Hub`, with a single mutex and
 * condition variable. `PostAfter` files a job by due time and posting number, starts the worker's
 * threads on first use and wakes the sleepers. `Serve` takes the earliest due job and runs it with
 * the lock released. Where jobs take turns under a stepped clock, it also waits for `Settle` to
 * grant that job. `Stop` lets due jobs finish before it joins the threads.
 */
#include "engine/tasks/Worker.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

#include "base/Global.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/time/Clock.h"

namespace {

constexpr bool TakesTurns = !__has_feature(thread_sanitizer);

struct SharedPool {
    Worker Threads{2};
};

}  // namespace

/// What all workers share. Each keeps it alive, so the order in which the slots are cleared does not matter.
struct Worker::Hub {
    struct Slot {
        std::shared_ptr<Hub> Value = std::make_shared<Hub>();
    };

    static const std::shared_ptr<Hub>& Shared() { return Global<Slot>::Get().Value; }

    std::optional<Turn> NextTurn() const {
        std::optional<Turn> next;
        for (const Worker* worker : Workers) {
            // A worker whose threads are all busy is passed over, as none could take the turn.
            if (!worker->HasDueJob() || worker->_busyCount == worker->_threadCount) continue;
            const Turn turn = worker->_jobs.begin()->first;
            if (!next || turn < *next) next = turn;
        }
        return next;
    }

    // When requests do not hold the clock, their jobs are discounted: 3 busy jobs with 2 requests
    // leave one at work, 2 with 2 count as rest.
    bool IsAtRest() const { return BusyCount == (HoldsForRequests ? 0 : RequestCount); }

    template <class Edit>
    void Change(Edit edit) {
        const std::scoped_lock lock(Mutex);
        edit(*this);
        Changed.notify_all();
    }

    std::mutex Mutex;
    std::condition_variable Changed;
    std::vector<Worker*> Workers;
    std::optional<Turn> Granted;
    std::uint64_t PostedCount = 0;
    int BusyCount = 0;
    int RequestCount = 0;
    bool HoldsForRequests = true;
    bool IsClosed = false;
};

Worker::Request::Request() {
    Hub::Shared()->Change([](Hub& hub) { ++hub.RequestCount; });
}

Worker::Request::~Request() {
    Hub::Shared()->Change([](Hub& hub) { --hub.RequestCount; });
}

Worker::Worker(int threadCount) : _hub(Hub::Shared()), _threadCount(threadCount) {
    const std::scoped_lock lock(_hub->Mutex);
    // A worker made after `StopAll` starts out stopped and drops what is posted to it.
    _isStopped = _hub->IsClosed;
    if (!_isStopped) _hub->Workers.push_back(this);
}

Worker::~Worker() {
    Stop();
}

Worker& Worker::Pool() {
    return Global<SharedPool>::Get().Threads;
}

void Worker::PostAfter(TimeSpan delay, Job job, std::stop_token token) {
    Job unlessCancelled = [job = std::move(job), token = std::move(token)] {
        if (!token.stop_requested()) job();
    };
    _hub->Change([&](Hub& hub) {
        if (_isStopped) return;
        // The count is shared by all workers, so jobs due at the same moment still have one order,
        // and no two keys are equal.
        _jobs.emplace(Turn(Clock::Monotonic() + delay, hub.PostedCount++), std::move(unlessCancelled));
        while (std::ssize(_threads) < _threadCount) _threads.emplace_back(&Worker::Serve, this);
    });
}

void Worker::Stop() {
    std::vector<std::thread> threads;
    _hub->Change([&](Hub& hub) {
        _isStopped = true;
        std::erase(hub.Workers, this);
        // Taken under the lock but joined outside it, since the threads need the mutex to finish.
        threads = std::exchange(_threads, {});
    });
    for (auto& thread : threads) thread.join();
    _jobs.clear();
}

void Worker::HoldClockForRequests(bool holds) {
    Hub::Shared()->Change([holds](Hub& hub) { hub.HoldsForRequests = holds; });
}

void Worker::Settle() {
    Hub& hub = *Hub::Shared();
    std::unique_lock lock(hub.Mutex);
    while (true) {
        hub.Changed.wait(lock, [&] { return hub.IsAtRest(); });
        hub.Granted = hub.NextTurn();
        if (!hub.Granted) return;
        hub.Changed.notify_all();
        // Until a thread has taken the granted job, the hub still looks at rest, and the loop
        // would grant the same turn again.
        hub.Changed.wait(lock, [&] { return hub.NextTurn() != hub.Granted; });
    }
}

void Worker::StopAll() {
    std::vector<Worker*> workers;
    Hub::Shared()->Change([&](Hub& hub) {
        hub.IsClosed = true;
        // A copy, as each `Stop` locks the mutex itself and removes its worker from the hub's
        // list.
        workers = hub.Workers;
    });
    for (Worker* worker : workers) worker->Stop();
}

void Worker::Serve() {
    std::unique_lock lock(_hub->Mutex);
    while (!_isStopped || HasDueJob()) {
        // A stopped worker runs its due jobs without a turn, because it has left the list from
        // which turns are granted.
        const bool needsTurn = TakesTurns && Clock::IsStepped() && !_isStopped;
        if (!HasDueJob() || (needsTurn && _hub->Granted != _jobs.begin()->first)) {
            if (_jobs.empty() || Clock::IsStepped()) {
                _hub->Changed.wait(lock);
            } else {
                const TimeSpan rest = _jobs.begin()->first.first - Clock::Monotonic();
                _hub->Changed.wait_for(lock, std::chrono::duration<double>(rest.TotalSeconds()));
            }
            continue;
        }

        Job job = std::move(_jobs.extract(_jobs.begin()).mapped());
        // Counted before the lock is released, so that `Settle` cannot see the hub at rest between
        // the taking and the running.
        ++_busyCount;
        ++_hub->BusyCount;
        lock.unlock();
        // Moved into the call, so that the captures are destroyed before the lock is taken again.
        // A destructor among them that posts a job would otherwise block on the mutex.
        UncaughtErrors::Guard(std::exchange(job, nullptr));
        lock.lock();
        --_busyCount;
        --_hub->BusyCount;
        _hub->Changed.notify_all();
    }
}

bool Worker::HasDueJob() const {
    return !_jobs.empty() && _jobs.begin()->first.first <= Clock::Monotonic();
}
