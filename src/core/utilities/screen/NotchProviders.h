// Where the size of the screen's cutouts comes from.
#pragma once

#include <memory>
#include <optional>

#include "base/Describe.h"

namespace TessoraCore::SafeArea::Notch {

/// Each side's inset in pixels, 0 for a side without a cutout.
class INotchProvider {
public:
    virtual ~INotchProvider() = default;

    virtual float TopNotchHeight() const = 0;
    virtual float BottomNotchHeight() const = 0;
    virtual float LeftNotchWidth() const = 0;
    virtual float RightNotchWidth() const = 0;
};

namespace NotchProviderFactory {

/// The screen's own safe area, unless the editor has a file of insets to simulate.
std::unique_ptr<INotchProvider> CreateNotchProvider();

}  // namespace NotchProviderFactory

namespace NotchProviders {

class SafeAreaProvider final : public INotchProvider {
public:
    float TopNotchHeight() const override;
    float BottomNotchHeight() const override;
    float LeftNotchWidth() const override;
    float RightNotchWidth() const override;
};

/// The insets of the device held upright.
struct RawNotchData {
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;
};
BOOST_DESCRIBE_STRUCT(RawNotchData, (), (Top, Right, Bottom, Left))

/// Reads "notches.json" in the app's data folder, and turns its insets with the screen.
class RawDataProvider final : public INotchProvider {
public:
    /// Throws JsonError for a malformed file.
    RawDataProvider();

    bool IsInitialized() const { return _rawNotchData.has_value(); }
    static bool IsPortrait();

    float TopNotchHeight() const override { return Turned().Top; }
    float BottomNotchHeight() const override { return Turned().Bottom; }
    float LeftNotchWidth() const override { return Turned().Left; }
    float RightNotchWidth() const override { return Turned().Right; }

private:
    RawNotchData Turned() const;

    std::optional<RawNotchData> _rawNotchData;
};

}  // namespace NotchProviders

}  // namespace TessoraCore::SafeArea::Notch
