// The number of this build of the app.
#pragma once

#include <string_view>

namespace Tessora::Builder {

class BuildNumber {
public:
    static constexpr std::string_view FileName = "build_number";

    /// Read once. It is 0 in the editor, and when the asset cannot be read, which is logged.
    static int GetBuildNumber();
};

}  // namespace Tessora::Builder
