// Fills and queues the events that open and close a session.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "analytics/group/session/WendrixBusinessLayer.h"

namespace Farrowby::WendrixGeneral {

using LevelIndexGetter = std::function<float()>;

class WendrixBusinessLayerDelegate final : public IWendrixBusinessLayerDelegate {
public:
    WendrixBusinessLayerDelegate(LevelIndexGetter levelIndex, std::string countryCode);

    void ReportInitEvent() override;
    void ReportClientInitEvent() override;
    void ReportSessionEvent(std::int64_t seconds) override;

private:
    LevelIndexGetter _levelIndex;
    std::string _countryCode;
};

}  // namespace Farrowby::WendrixGeneral
