// Shows in the module report that attribution is switched off.
#pragma once

namespace TessoraCore::AppsFlyer {

class PlaceholderAppsFlyerManager {};

}  // namespace TessoraCore::AppsFlyer
