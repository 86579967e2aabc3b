// The component that gives the thread manager its frames and hosts its routines.
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace TessoraCore::Utilities::Threading {

class ThreadManagerUpdater : public Component {
public:
    Event<> OnUpdate;

private:
    void OnFrame() override { OnUpdate.Raise(); }
};

}  // namespace TessoraCore::Utilities::Threading
