/*
 * Builds the opening and closing events of a session and queues them. Init and Session can live on
 * the stack, because their Fill finishes before Queue returns.
 */
#include "analytics/group/session/WendrixBusinessLayerDelegate.h"

#include <utility>

#include "analytics/group/records/ClientInit.h"
#include "analytics/group/records/Records.h"

namespace Farrowby::WendrixGeneral {

using namespace WendrixEvents;

WendrixBusinessLayerDelegate::WendrixBusinessLayerDelegate(LevelIndexGetter levelIndex, std::string countryCode)
    : _levelIndex(std::move(levelIndex)), _countryCode(std::move(countryCode)) {}

void WendrixBusinessLayerDelegate::ReportInitEvent() {
    Init init;
    init.Country.Set(_countryCode);
    init.Queue();
}

void WendrixBusinessLayerDelegate::ReportClientInitEvent() {
    // The temporary pointer dies with this statement; the callback of the pending look-up keeps
    // the record alive.
    ClientInit::Create()->Queue();
}

void WendrixBusinessLayerDelegate::ReportSessionEvent(std::int64_t seconds) {
    Session session;
    session.SessionLength.Set(seconds);
    session.LevelIndex.Set(ToLevelIndex(_levelIndex()));
    session.Queue();
}

}  // namespace Farrowby::WendrixGeneral
