// The version of the app's library.
#pragma once

#include <string>
#include <string_view>

namespace Tessora::Versioning {

class Version {
public:
    static constexpr std::string_view ResourcesPathVersion = "tessora-version";

    /// Empty, and logged each time, while the asset is missing.
    static std::string Get();
};

}  // namespace Tessora::Versioning
