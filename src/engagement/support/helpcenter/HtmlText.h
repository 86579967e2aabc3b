// Reads the little HTML that the help center's texts are written in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Zendesk::UI::HelpCenter {

struct TextBlock {
    enum class Kind { Paragraph, Heading, ListItem };

    Kind Role = Kind::Paragraph;
    std::string Text;

    bool operator==(const TextBlock&) const = default;
};

/// Without tags, with the common entities decoded, and with each run of white space as one space.
std::string ClearHtmlText(std::string_view html);

/// The cleaned paragraphs, headings and list items. Empty ones are left out.
std::vector<TextBlock> SplitIntoBlocks(std::string_view html);

}  // namespace Zendesk::UI::HelpCenter
