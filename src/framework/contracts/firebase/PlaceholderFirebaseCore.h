// Lets the modules that wait for the analytics SDK be created without it.
#pragma once

#include "framework/contracts/firebase/IFirebaseCore.h"

namespace TessoraCore::Firebase {

class PlaceholderFirebaseCore final : public Core::IFirebaseCore {};

}  // namespace TessoraCore::Firebase
