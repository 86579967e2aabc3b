#include "core/native/Native.h"

#include <utility>

#include "base/Global.h"
#include "base/text/Encoding.h"
#include "base/text/Strings.h"
#include "core/native/utils/NativeUtils.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"

namespace TessoraCore::Utilities {
namespace {

struct NativeUtilsFactory {
    static std::unique_ptr<Common::INativeUtils> CreateImplementation() {
        return std::make_unique<Android::NativeUtils>();
    }
};

struct NativeState {
    std::unique_ptr<Common::INativeUtils> Utils = NativeUtilsFactory::CreateImplementation();
    std::shared_ptr<const INativeUtilsSupplier> Supplier;
    std::optional<float> DpToPxScalingFactor;
    std::optional<float> PxToDpScalingFactor;
};

NativeState& State() {
    return Global<NativeState>::Get();
}

/// Mail apps do not read a plus as a space.
std::string EscapeURL(std::string_view url) {
    return Replace(EscapeUrl(url), "+", "%20");
}

}  // namespace

bool Native::IsAndroid() {
    return Application::Facts().Platform == RuntimePlatform::Android;
}

bool Native::IsIos() {
    return Application::Facts().Platform == RuntimePlatform::IPhone;
}

bool Native::IsEditor() {
    return Application::Facts().IsEditor;
}

bool Native::IsPhone() {
    return State().Utils->IsPhone();
}

bool Native::IsTablet() {
    return State().Utils->IsTablet();
}

std::string Native::CountryCode() {
    return State().Utils->CountryCode();
}

std::string Native::DeviceModel() {
    return State().Utils->DeviceModel();
}

float Native::ScreenWidthInDp() {
    return State().Utils->ScreenWidthInDp();
}

float Native::ScreenHeightInDp() {
    return State().Utils->ScreenHeightInDp();
}

float Native::AdDefaultHeightInDp() {
    const NativeState& state = State();
    if (state.Supplier) return state.Supplier->AdDefaultHeightInDp();
    return static_cast<float>(state.Utils->FooterAdDefaultHeightInDp());
}

float Native::AdDefaultHeightInPx() {
    return ConvertDpToPixels(AdDefaultHeightInDp());
}

void Native::InjectSupplier(std::shared_ptr<const INativeUtilsSupplier> supplier) {
    State().Supplier = std::move(supplier);
}

bool Native::OpenNativeEmailComposer(std::string_view recipient, std::string_view subject, std::string_view body) {
    return State().Utils->OpenEmailComposer(recipient, subject, body, EscapeURL);
}

void Native::OpenUrl(std::string_view url, const std::optional<std::string>& title) {
    State().Utils->OpenUrl(url, title);
}

float Native::ConvertDpToPixels(float valueInDp) {
    std::optional<float>& factor = State().DpToPxScalingFactor;
    if (!factor) factor = Screen::Size().X / ScreenWidthInDp();
    return valueInDp * *factor;
}

float Native::ConvertPixelsToDp(float valueInPixels) {
    std::optional<float>& factor = State().PxToDpScalingFactor;
    if (!factor) factor = ScreenWidthInDp() / Screen::Size().X;
    return valueInPixels * *factor;
}

}  // namespace TessoraCore::Utilities
