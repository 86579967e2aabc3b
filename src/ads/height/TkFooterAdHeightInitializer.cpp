/*
 * Chooses at start-up which platform class answers for the default banner height, and hands it to
 * `Native`. Both suppliers answer in dp, one through a Java class and the other through a native
 * iOS function.
 */
#include "ads/height/TkFooterAdHeightInitializer.h"

#include <memory>
#include <optional>

#include "core/native/Native.h"
#include "core/native/plugins/IosPlugins.h"
#include "platform/java/Java.h"

namespace Tessora::Helpers::NativeUtils {

using TessoraCore::Utilities::INativeUtilsSupplier;
using TessoraCore::Utilities::Native;

namespace {

class AndroidFooterAdHeightSupplier final : public INativeUtilsSupplier {
public:
    float AdDefaultHeightInDp() const override {
        // The Java class is looked up at the first question, not at installation, and then kept.
        // The field is mutable because the question is const.
        if (!_helperClass) _helperClass.emplace("com.tessora.FooterAdDefaultHeight");
        return static_cast<float>(_helperClass->Call<int>("GetFooterAdDefaultHeightInDp"));
    }

private:
    mutable std::optional<Platform::JavaClass> _helperClass;
};

class IosFooterAdHeightSupplier final : public INativeUtilsSupplier {
public:
    float AdDefaultHeightInDp() const override { return Modules::NativePlugins::iOS::natGetFooterDefaultHeightInDp(); }
};

}  // namespace

void TkFooterAdHeightInitializer::InstallSupplier() {
    // The editor is ruled out before the platform checks, so no supplier is installed there.
    if (Native::IsEditor()) return;
    if (Native::IsAndroid()) {
        Native::InjectSupplier(std::make_shared<AndroidFooterAdHeightSupplier>());
    } else if (Native::IsIos()) {
        Native::InjectSupplier(std::make_shared<IosFooterAdHeightSupplier>());
    }
}

}  // namespace Tessora::Helpers::NativeUtils
