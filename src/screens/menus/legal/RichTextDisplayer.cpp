#include "screens/menus/legal/RichTextDisplayer.h"

#include <string>

#include "base/text/Format.h"
#include "engine/resources/Resources.h"

namespace EuchreGame::UI {

// Loads a packaged text, puts the heading sizes into it and hands it to the label.
void RichTextDisplayer::LoadText(std::string_view resourcePath) const {
    if (const auto text = Resources::TryLoadText(fmt::format("texts/{}.txt", resourcePath))) SetText(*text);
}

void RichTextDisplayer::SetText(std::string_view text) const {
    std::vector<std::string> sizes;
    // With sizes {60, 45}, "{0}" becomes 60 and "{1}" becomes 45.
    for (const int size : headerSizes) sizes.push_back(ToText(size));
    textDisplayer->SetText(FormatList(text, sizes));

    // Changes the size in a copy, so the rest of the label's style survives.
    TextStyle style = textDisplayer->Style();
    style.Size = static_cast<float>(textSize);
    textDisplayer->SetStyle(style);
}

}  // namespace EuchreGame::UI
