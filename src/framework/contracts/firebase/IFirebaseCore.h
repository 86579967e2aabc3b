// Marks the module that readies the analytics SDK: depend on it to be created once the SDK is usable.
#pragma once

namespace TessoraCore::Firebase::Core {

class IFirebaseCore {
public:
    virtual ~IFirebaseCore() = default;
};

}  // namespace TessoraCore::Firebase::Core
