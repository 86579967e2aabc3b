// The parts that the support screens share.
#pragma once

#include <string>
#include <string_view>

#include "engagement/support/screens/ZendeskUI.h"
#include "kit/Surfaces.h"

namespace Zendesk::UI {

/// A text of the localization.
std::string Localized(std::string_view key);

/// For what comes from the service or from the player: angle brackets are shown as they stand.
Label& AddPlainText(SceneObject& parent, std::string text, Kit::TextRole role = Kit::TextRole::Body,
                    TextAlign align = TextAlign::Left);
void MakePlain(Label& label);

/// A hidden child of the root that covers the screen.
SceneObject& AddScreen(ZendeskUI& root, std::string name);

/// Fills a screen with a page whose bar leads back and out.
Kit::Page AddSupportPage(ZendeskUI& root, SceneObject& screen, std::string_view titleKey);

/// Hides and destroys the children from that index on.
void DestroyChildren(const SceneObject& parent, int first = 0);

}  // namespace Zendesk::UI
