// Work and timers off the main thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <thread>
#include <vector>

#include "base/time/TimeSpan.h"

/// A queue of jobs with the threads that run them. Jobs never sleep: one that has to wait posts its next step with
/// `PostAfter`, and none waits for the main thread.
///
/// Under a stepped clock the jobs of all workers run between frames, one at a time, in the order in which they fall
/// due, so a run replays exactly. The thread sanitizer's build lets them overlap, to give it races to find.
class Worker {
public:
    using Job = std::function<void()>;

    /// Lives around a job's call to another machine. A stepped clock holds for as long, unless a test releases it.
    class Request {
    public:
        Request();
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;
        ~Request();
    };

    explicit Worker(int threadCount = 1);
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    /// The shared pool, for jobs that need no order among themselves.
    static Worker& Pool();

    /// From any thread. An error that a job lets out is reported as uncaught.
    void Post(Job job) { PostAfter({}, std::move(job)); }
    /// The job is skipped if the token has been cancelled by then.
    void PostAfter(TimeSpan delay, Job job, std::stop_token token = {});

    /// Runs the jobs that are due, drops the rest and all later ones, and joins the threads. Not from its own job.
    void Stop();

    static void HoldClockForRequests(bool holds);

private:
    friend class Engine;
    struct Hub;
    using Turn = std::pair<TimeSpan, std::uint64_t>;  // when a job falls due, then the order of posting

    /// Under a stepped clock: returns once every worker is idle or waits for a later time.
    static void Settle();
    static void StopAll();

    void Serve();
    bool HasDueJob() const;

    std::shared_ptr<Hub> _hub;  // its mutex guards the rest
    std::map<Turn, Job> _jobs;
    std::vector<std::thread> _threads;
    const int _threadCount;
    int _busyCount = 0;
    bool _isStopped = false;
};
