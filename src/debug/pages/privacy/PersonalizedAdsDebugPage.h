// The developer page of the personalized-ads reminder: its schedule, and its popup on demand.
#pragma once

#include <string_view>

#include "debug/menu/DebugMenuPage.h"
#include "privacy/reminder/PersonalizedAdsReminder.h"

namespace Tessora::Modules::PersonalizedAdsReminder::DebugPage {

class PersonalizedAdsDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    PersonalizedAdsDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                             TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, PersonalizedAdsReminder& reminder)
        : DebugMenuPage(debugSystem, refs), _reminder(reminder) {}

    static constexpr std::string_view Title = "Personalized Ads Reminder";

private:
    void BuildPage() override;

    PersonalizedAdsReminder& _reminder;
};

}  // namespace Tessora::Modules::PersonalizedAdsReminder::DebugPage
