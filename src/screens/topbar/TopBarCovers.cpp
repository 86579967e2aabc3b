/*
 * Keeps one list of covers for the whole app and raises a change for every call to Set and every
 * sweep of destroyed covers. Listeners get no state with the event and ask IsCovered again.
 */
#include "screens/topbar/TopBarCovers.h"

#include <algorithm>
#include <vector>

#include "base/Global.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Wait.h"

namespace EuchreGame::UI::TopBarCovers {
namespace {

struct State {
    std::vector<Handle<const Component>> Covers;
    Event<> Changed;
    TaskHandle Watch;
};

bool IsGone(const Handle<const Component>& cover) {
    return !cover;
}

/// A cover may be destroyed without a word, so the bar is judged again in the frame after one has gone.
Task<> WatchCovers() {
    auto& covers = Global<State>::Get().Covers;
    while (!covers.empty()) {
        co_await WaitUntil([&covers] { return covers.empty() || std::ranges::any_of(covers, IsGone); });
        if (std::erase_if(covers, IsGone) > 0) Global<State>::Get().Changed.Raise();
    }
}

}  // namespace

void Set(const Component& cover, bool isCovering) {
    auto& state = Global<State>::Get();
    // Removing the old entry first keeps a cover from being listed twice, so one uncovering undoes
    // any number of coverings.
    std::erase_if(state.Covers,
                  [&cover](const Handle<const Component>& each) { return IsGone(each) || each == &cover; });
    if (isCovering) state.Covers.emplace_back(&cover);
    // The watcher ends when the list runs empty, so the next cover has to start it again.
    if (!state.Covers.empty() && !state.Watch.IsRunning()) state.Watch = TaskScope::App().Start(WatchCovers());
    state.Changed.Raise();
}

bool IsCovered() {
    return !std::ranges::all_of(Global<State>::Get().Covers, IsGone);
}

Event<>& OnChanged() {
    return Global<State>::Get().Changed;
}

}  // namespace EuchreGame::UI::TopBarCovers
