#include "screens/topbar/TopBarCovers.h"

#include <algorithm>
#include <vector>

#include "base/Global.h"

namespace EuchreGame::UI::TopBarCovers {
namespace {

struct State {
    std::vector<Handle<const Component>> Covers;
    Event<> Changed;
};

}  // namespace

void Set(const Component& cover, bool isCovering) {
    auto& covers = Global<State>::Get().Covers;
    std::erase_if(covers, [&cover](const Handle<const Component>& each) { return !each || each == &cover; });
    if (isCovering) covers.emplace_back(&cover);
    Global<State>::Get().Changed.Raise();
}

bool IsCovered() {
    return std::ranges::any_of(Global<State>::Get().Covers,
                               [](const Handle<const Component>& each) { return bool(each); });
}

Event<>& OnChanged() {
    return Global<State>::Get().Changed;
}

}  // namespace EuchreGame::UI::TopBarCovers
