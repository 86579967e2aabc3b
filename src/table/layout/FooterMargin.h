// Keeps the table out of the footer banner's strip, whatever height the footer reports.
#pragma once

#include "engine/scene/Component.h"
#include "framework/bus/messages/SharedMessages.h"
#include "table/layout/SpriteAxisLayout.h"

namespace EuchreGame {

/// One for the table, on its camera. The layout leaves the strip of the device's usual banner free by itself; for a
/// taller footer the camera draws the whole table smaller, about the line of the top hand, so that what lay above the
/// usual strip lies above the footer's, and nothing rises towards the top bar.
class FooterMargin final : public Component {
public:
    /// The table is never drawn smaller, so that a card of the user's hand stays a tap target of 44 dp on a phone. The
    /// strip of the tallest footer that the ads allow (`Platform::BannerBound`) is so kept free on every shipped
    /// device.
    static constexpr float SmallestScale = 0.65f;

    /// The line that stays in place. Without it, the top of the view does.
    Handle<SpriteAxisLayout> TopHand;

protected:
    void OnCreate() override;
    /// After the screen, the zoom and the top hand have had their say in this frame.
    void OnLateFrame() override;

private:
    void OnFooterHeightChanged(const TessoraCore::Mediator::FooterHeightChanged& footer);
    /// For a view of that half height, in world units.
    float PivotY(float halfHeight) const;
    float ScaleFor(float halfHeight, float pivotY) const;

    /// Beyond the usual banner of the screen on which the footer's height came, in pixels, which hold through a turn or
    /// a change of the screen, as the footer's height does.
    float _excess = 0;
    /// The half height of the table's view, as the camera's zoom sets it.
    float _halfHeight = 0;
    /// The camera's size as this component last set it.
    float _appliedSize = 0;
};

}  // namespace EuchreGame
