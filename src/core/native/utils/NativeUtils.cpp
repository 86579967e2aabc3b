/*
 * Answers the device interface by passing calls on to NativeAndroid, except for the model, which
 * the engine knows, and mail, which goes out as a mailto link through the platform's URL opener.
 */
#include "core/native/utils/NativeUtils.h"

#include <fmt/format.h>

#include "core/native/utils/NativeAndroid.h"
#include "engine/app/Application.h"
#include "platform/IUrlOpener.h"
#include "platform/Platform.h"

namespace TessoraCore::Utilities::Android {

std::string NativeUtils::CountryCode() const {
    return NativeAndroid::GetCountryCode();
}

std::string NativeUtils::DeviceModel() const {
    return Application::Device().Model;
}

float NativeUtils::ScreenWidthInDp() const {
    return NativeAndroid::GetScreenWidthInDP();
}

float NativeUtils::ScreenHeightInDp() const {
    return NativeAndroid::GetScreenHeightInDP();
}

int NativeUtils::FooterAdDefaultHeightInDp() const {
    return NativeAndroid::GetFooterAdDefaultHeightInDp();
}

bool NativeUtils::IsPhone() const {
    return NativeAndroid::IsPhone();
}

bool NativeUtils::IsTablet() const {
    return NativeAndroid::IsTablet();
}

bool NativeUtils::OpenEmailComposer(std::string_view recipient, std::string_view subject, std::string_view body,
                                    const Escape& escapeUrl) {
    // Each part is escaped by itself and the separators are not: a raw & in the subject would
    // start a new field, so "A&B" has to go in as "A%26B".
    Platform::Get<Platform::IUrlOpener>().Open(
        fmt::format("mailto:{}?subject={}&body={}", escapeUrl(recipient), escapeUrl(subject), escapeUrl(body)));
    // Reports only that the link was handed over, not that a mail was written or sent.
    return true;
}

void NativeUtils::OpenUrl(std::string_view url, const std::optional<std::string>& title) {
    NativeAndroid::OpenUrl(url, title);
}

}  // namespace TessoraCore::Utilities::Android
