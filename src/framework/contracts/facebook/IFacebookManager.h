// Marks the module that runs the social network's SDK.
#pragma once

namespace TessoraCore::Facebook {

class IFacebookManager {
public:
    virtual ~IFacebookManager() = default;
};

}  // namespace TessoraCore::Facebook
