// Every configuration type of the app. Each has its values in assets/Configurations/<Type>.json.
#pragma once

#include "framework/configuration/ConfigurationCatalogue.h"

namespace App {

TessoraCore::Configuration::ConfigurationCatalogue AllConfigurations();

}  // namespace App
