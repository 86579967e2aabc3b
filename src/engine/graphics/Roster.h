// Every component of one kind, found without walking the scene.
#pragma once

#include <functional>
#include <vector>

#include "base/Global.h"
#include "base/Handle.h"

template <class T>
class Roster {
public:
    static void Enrol(T& component) {
        auto& members = Global<Roster>::Get()._members;
        // Handles that test false are swept out only when the vector is full, so it need not grow
        // for components that are gone. The sweep keeps the order that `Live` relies on.
        if (members.size() == members.capacity()) std::erase_if(members, std::logical_not());
        members.emplace_back(component);
    }

    /// The oldest first.
    static std::vector<T*> Live() {
        std::vector<T*> live;
        for (const Handle<T>& member : Global<Roster>::Get()._members) {
            if (T* component = member.Get(); component && component->IsLive()) live.push_back(component);
        }
        return live;
    }

private:
    std::vector<Handle<T>> _members;
};
