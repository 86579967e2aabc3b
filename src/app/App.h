// The whole app, put together for the engine to launch.
#pragma once

#include "engine/app/Engine.h"
#include "framework/modules/TessoraInitializer.h"

namespace App {

using TessoraCore::Initialization::Catalogues;

/// The modules and configurations that the app ships with.
Catalogues ShippedCatalogues();

AppDefinition Define(Catalogues catalogues = ShippedCatalogues());

}  // namespace App
