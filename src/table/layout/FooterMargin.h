// Keeps the table out of the footer banner's strip, whatever height the footer reports.
#pragma once

#include "engine/scene/Component.h"
#include "framework/bus/messages/SharedMessages.h"

namespace EuchreGame {

/// One for the table. The layout leaves the strip of the device's usual banner free by itself; a taller footer raises
/// the view's bottom edge, from which everything at the bottom is laid out, by the difference.
class FooterMargin final : public Component {
protected:
    void OnCreate() override;

private:
    void OnFooterHeightChanged(const TessoraCore::Mediator::FooterHeightChanged& footer);
};

}  // namespace EuchreGame
