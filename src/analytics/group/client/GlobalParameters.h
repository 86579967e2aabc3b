// What a package says once for all of its events.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/json/JsonFwd.h"

namespace Farrowby {

class ICustomGlobalParameters {
public:
    virtual ~ICustomGlobalParameters() = default;

    /// A JSON object.
    virtual Json ToDictionary() const = 0;
};

struct GlobalParameters {
    /// The custom parameters, then the two ids; a missing id is null.
    std::string Serialize() const;

    std::shared_ptr<const ICustomGlobalParameters> CustomGlobalParameters;
    std::optional<std::string> UserId;
    std::optional<std::string> SessionId;
};

}  // namespace Farrowby
