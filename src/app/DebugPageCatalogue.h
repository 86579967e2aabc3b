// Every page of the developer menu, a list for each layer. debug/menu/DebugPage.h tells how to write a row.
#pragma once

#include "debug/menu/DebugPage.h"

namespace App {

using TessoraCore::DebugSystem::DebugPageCatalogue;

DebugPageCatalogue AllDebugPages();

DebugPageCatalogue FrameworkPages();
DebugPageCatalogue EngagementPages();

}  // namespace App
