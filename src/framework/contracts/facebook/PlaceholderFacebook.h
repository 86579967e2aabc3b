// The social network's module while it is switched off.
#pragma once

#include "framework/contracts/facebook/IFacebookManager.h"

namespace TessoraCore::Facebook {

class PlaceholderFacebook final : public IFacebookManager {
public:
    static bool IsReady() { return true; }
};

}  // namespace TessoraCore::Facebook
