// Shows a packaged rich text whose headings take their sizes from the scene.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Label.h"

namespace EuchreGame::UI {

class RichTextDisplayer final : public Component {
public:
    /// What the text's "{0}", "{1}"... stand for.
    std::vector<int> headerSizes;
    int textSize = 35;
    Handle<Label> textDisplayer;

    /// The asset texts/NAME.txt. A missing one changes nothing.
    void LoadText(std::string_view resourcePath) const;
    void SetText(std::string_view text) const;
};

}  // namespace EuchreGame::UI
