// Every page of the developer menu, a list for each layer. debug/menu/DebugPage.h tells how to write a row.
#pragma once

#include "debug/menu/DebugPage.h"

namespace App {

using TessoraCore::DebugSystem::DebugPageCatalogue;

/// Marks the tabs of the services that testers visit most.
inline constexpr Color ServiceTabColor = Color::Hex(0xE5B1FF);

DebugPageCatalogue AllDebugPages();

DebugPageCatalogue FrameworkPages();
DebugPageCatalogue CorePages();
DebugPageCatalogue GamePages();
DebugPageCatalogue PrivacyPages();
DebugPageCatalogue AdsPages();
DebugPageCatalogue AnalyticsPages();
DebugPageCatalogue EngagementPages();

}  // namespace App
