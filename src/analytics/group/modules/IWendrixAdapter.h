// What connects a game to the group events client, once the module has decided to use the service.
#pragma once

#include <functional>
#include <string>

#include "framework/bus/IMediator.h"

namespace Tessora::Modules::Wendrix {

class IWendrixAdapter {
public:
    using LevelIndexGetter = std::function<float()>;

    virtual ~IWendrixAdapter() = default;

    virtual void Initialize(TessoraCore::Mediator::IMediator& mediator, LevelIndexGetter levelIndex, std::string apiKey,
                            std::string hmacKey) = 0;
};

}  // namespace Tessora::Modules::Wendrix
