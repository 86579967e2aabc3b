/*
 * Builds a dialog's input controls from the kit's parts and passes what the person enters to the
 * caller's callback. The star bar stores no rating: a tap repaints the stars and reports the
 * number.
 */
#include "desktop/dialogs/DialogParts.h"

#include <utility>

#include <fmt/format.h>

#include "kit/Controls.h"

namespace Desktop {
namespace {

constexpr float StarSize = 38;

// Expects each star's icon to be its first child, as AddStarBar builds it. A count of 3 lights
// indices 0 to 2 and mutes the other two.
void LightStars(const SceneObject& bar, int count) {
    for (int index = 0; index < StarCount; ++index) {
        auto& star = bar.Child(index).Child(0).Get<Image>();
        star.SetSprite(Sprite::Load(index < count ? "icons/star-filled" : "icons/star"));
        star.SetTint(index < count ? Kit::Colors::Accent : Kit::Colors::MutedText);
    }
}

}  // namespace

void AddTextEntry(SceneObject& column, const std::string& hint, std::function<void(const std::string&)> onChanged) {
    TextInput& field = Kit::AddTextField(column, hint);
    field.Object().SetName("Text field");
    field.OnValueChanged.Add(std::move(onChanged));
}

void AddStarBar(SceneObject& column, std::function<void(int stars)> onChanged) {
    SceneObject& bar = Kit::AddLine(column, "Stars", 4);
    bar.Get<RowLayout>().Edit().ChildAlignment = Alignment::Center;
    for (int stars = 1; stars <= StarCount; ++stars) {
        SceneObject& star = bar.AddChild(fmt::format("Star {}", stars));
        Kit::FixSize(star, {Kit::TapSize, Kit::TapSize});
        Kit::AddIcon(star, "star-filled", Kit::Colors::Accent, StarSize);
        // The bar is held by reference, which works because the buttons are its own children.
        Kit::MakeButton(star, [&bar, stars, onChanged] {
            LightStars(bar, stars);
            onChanged(stars);
        });
    }
}

}  // namespace Desktop
