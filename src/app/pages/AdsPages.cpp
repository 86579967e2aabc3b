/*
 * Lists the debug pages for advertising. The first names Ads as its dependency and gives its
 * config key as a literal; the aggregator page names no dependency and takes its key from a
 * constant.
 */
#include "app/DebugPageCatalogue.h"
#include "debug/pages/ads/AdsDebugPage.h"
#include "debug/pages/ads/PaidEventsAggregatorDebugPage.h"

namespace App {

using namespace Tessora::Modules::Advertisement;
using namespace Events::PaidEvents;
using TessoraCore::DebugSystem::DebugPage;

DebugPageCatalogue AdsPages() {
    return {
        DebugPage<AdsDebugPage>().DependsOn<Ads>().TabColor(ServiceTabColor).RcView("AdsConfig"),
        DebugPage<Aggregators::DebugPages::PaidEventsAggregatorDebugPage>().RcView(AggregatorsRcData::KeyName),
    };
}

}  // namespace App
