// Lets `Native` ask the platform how high a banner usually is.
#pragma once

namespace Tessora::Helpers::NativeUtils {

class TkFooterAdHeightInitializer {
public:
    /// The start-up hook, before the first scene.
    static void InstallSupplier();
};

}  // namespace Tessora::Helpers::NativeUtils
