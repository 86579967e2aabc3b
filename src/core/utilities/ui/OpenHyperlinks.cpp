/*
 * Looks for the link under the pointer late in each frame and recolours when it has changed. A
 * click does its own lookup and opens the link's Id as a URL.
 */
#include "core/utilities/ui/OpenHyperlinks.h"

#include <iterator>

#include "core/native/Native.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace TessoraCore::Utilities {

void OpenHyperlinks::OnPointerClick(const PointerEvent& event) {
    if (const auto link = _text->LinkAt(event.Position)) Native::OpenUrl(_text->Lines().Links()[*link].Id);
}

void OpenHyperlinks::OnCreate() {
    _text = Object().Get<Label>();
}

void OpenHyperlinks::OnLateFrame() {
    const Vec2 pointer = Input::PointerPosition();
    const auto hovered = Canvas::ScreenRect(Object()).Contains(pointer) ? _text->LinkAt(pointer) : std::nullopt;
    if (hovered == _currentLink) return;
    // The old link has to lose its colour before _currentLink changes, because ColorCurrentLink
    // works on that index.
    ColorCurrentLink(std::nullopt);
    _currentLink = hovered;
    // When nothing is hovered, _currentLink is empty and this call does nothing.
    if (doesColorChangeOnHover) ColorCurrentLink(hoverColor);
}

void OpenHyperlinks::ColorCurrentLink(std::optional<Color> color) const {
    TextLayout& lines = _text->Lines();
    // The text may have been replaced by one with fewer links.
    if (_currentLink && *_currentLink < std::ssize(lines.Links())) lines.SetLinkColor(*_currentLink, color);
}

}  // namespace TessoraCore::Utilities
