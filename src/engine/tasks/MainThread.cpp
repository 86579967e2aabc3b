/*
 * Keeps one locked queue of actions, which any thread may fill and RunPosted empties a batch at a
 * time.
 */
#include "engine/tasks/MainThread.h"

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "base/Global.h"
#include "engine/app/UncaughtErrors.h"

namespace {

struct PostQueue {
    std::vector<std::function<void()>> Take() {
        const std::scoped_lock lock(Mutex);
        // Hands the batch out and unlocks, so an action may post again without deadlock.
        return std::exchange(Actions, {});
    }

    // The thread that builds the queue owns it until Claim.
    std::thread::id Owner = std::this_thread::get_id();
    std::mutex Mutex;
    std::vector<std::function<void()>> Actions;
};

}  // namespace

bool MainThread::IsCurrent() {
    return Global<PostQueue>::Get().Owner == std::this_thread::get_id();
}

void MainThread::Post(std::function<void()> action) {
    auto& queue = Global<PostQueue>::Get();
    const std::scoped_lock lock(queue.Mutex);
    queue.Actions.push_back(std::move(action));
}

void MainThread::Run(std::function<void()> action) {
    IsCurrent() ? action() : Post(std::move(action));
}

void MainThread::Claim() {
    Global<PostQueue>::Get().Owner = std::this_thread::get_id();
}

void MainThread::RunPosted() {
    // What these actions post waits for the next call.
    for (const auto& action : Global<PostQueue>::Get().Take()) UncaughtErrors::Guard(action);
}

void MainThread::DropPosted() {
    Global<PostQueue>::Get().Take();
}
