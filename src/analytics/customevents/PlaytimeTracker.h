// Measures the time for which the app has the focus.
#pragma once

#include <utility>

#include "base/Handler.h"
#include "engine/scene/Component.h"

namespace Tessora::CustomEvents {

class PlaytimeTracker final : public Component {
public:
    static constexpr int PlaytimeSendIntervalInSeconds = 5;
    /// A longer frame is a stall, not play.
    static constexpr float LimitDeltaTime = 1;

    /// The callback is given whole seconds.
    void Initialize(Handler<int> increasePlaytime) { _increasePlaytime = std::move(increasePlaytime); }

private:
    void OnFrame() override;

    Handler<int> _increasePlaytime;
    float _playtimeInSeconds = 0;
};

}  // namespace Tessora::CustomEvents
