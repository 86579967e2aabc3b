/*
 * Supplies the insets from one of two sources. The factory prefers simulated data in the editor
 * and falls back to the safe area when that data is absent. SafeAreaProvider asks the screen
 * afresh on each call, while RawDataProvider reads its file once and turns the stored insets at
 * each query.
 */
#include "core/utilities/screen/NotchProviders.h"

#include "base/Files.h"
#include "base/json/Serialization.h"
#include "core/native/Native.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"

namespace TessoraCore::SafeArea::Notch {

using namespace NotchProviders;

std::unique_ptr<INotchProvider> NotchProviderFactory::CreateNotchProvider() {
    if (Utilities::Native::IsEditor()) {
        auto simulated = std::make_unique<RawDataProvider>();
        if (simulated->IsInitialized()) return simulated;
    }
    return std::make_unique<SafeAreaProvider>();
}

float SafeAreaProvider::TopNotchHeight() const {
    // Y grows upwards from the bottom edge, so the bottom inset is the safe area's own Y, and the
    // top one is what remains above its maximum.
    return Screen::Size().Y - Screen::SafeArea().Max().Y;
}

float SafeAreaProvider::BottomNotchHeight() const {
    return Screen::SafeArea().Y;
}

float SafeAreaProvider::LeftNotchWidth() const {
    return Screen::SafeArea().X;
}

float SafeAreaProvider::RightNotchWidth() const {
    return Screen::Size().X - Screen::SafeArea().Max().X;
}

RawDataProvider::RawDataProvider() {
    const auto text = TryReadFile(Application::Facts().PersistentDataPath / "notches.json");
    // A missing or empty file leaves the data unset, which IsInitialized reports to the factory.
    if (text && !text->empty()) _rawNotchData = DeserializeJson<std::optional<RawNotchData>>(*text);
}

bool RawDataProvider::IsPortrait() {
    return Screen::Width() < Screen::Height();
}

RawNotchData RawDataProvider::Turned() const {
    const RawNotchData upright = _rawNotchData.value_or(RawNotchData());
    if (IsPortrait()) return upright;
    // An upright top of 90 and bottom of 30 become a right of 90 and a left of 30. A square screen
    // counts as turned too.
    return {.Top = upright.Left, .Right = upright.Top, .Bottom = upright.Right, .Left = upright.Bottom};
}

}  // namespace TessoraCore::SafeArea::Notch
