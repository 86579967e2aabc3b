/*
 * Marks an input as valid or not, and gives the shape test for email addresses that the form
 * applies before sending.
 */
#include "engagement/support/form/FormField.h"

#include <algorithm>
#include <string>

#include "base/text/Strings.h"
#include "kit/Theme.h"

namespace Zendesk::UI {

namespace {

constexpr Color FrameColor = Color::Hex(0xD8DCDE);

}  // namespace

void FormField::ShowValidity(bool isValid) const {
    // The frame is the nearest image above the input in the scene.
    Handle(Input->Object().FindAbove<Image>())->SetTint(isValid ? FrameColor : Kit::Colors::Danger);
    Note->SetActive(!isValid);
}

bool LooksLikeEmail(std::string_view text) {
    const auto parts = Split(text, '@');
    if (parts.size() != 2 || parts[0].empty() || Contains(text, " ")) return false;
    const auto labels = Split(parts[1], '.');
    // A domain "mail.com" gives the labels "mail" and "com" and passes. "mail" alone has one
    // label, and "mail..com" has an empty one, so both fail.
    return labels.size() >= 2 && std::ranges::none_of(labels, &std::string::empty);
}

}  // namespace Zendesk::UI
