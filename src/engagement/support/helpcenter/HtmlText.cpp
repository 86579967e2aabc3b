/*
 * Turns HTML into plain text blocks, each with a role, by one pass over the tags. Tags that start
 * a block split the text; other tags are dropped and their text runs on. Entities are decoded only
 * after the split, so a decoded angle bracket is never taken for a tag. ClearHtmlText joins the
 * same blocks into one line.
 */
#include "engagement/support/helpcenter/HtmlText.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/text/Strings.h"

namespace Zendesk::UI::HelpCenter {

namespace {

using Kind = TextBlock::Kind;

/// The ampersand is last, so that nothing is decoded twice.
constexpr std::pair<std::string_view, std::string_view> Entities[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"},
};

constexpr std::pair<std::string_view, Kind> BlockTags[] = {
    {"p", Kind::Paragraph}, {"div", Kind::Paragraph}, {"br", Kind::Paragraph}, {"li", Kind::ListItem},
    {"h1", Kind::Heading},  {"h2", Kind::Heading},    {"h3", Kind::Heading},
};

/// The kind of block that a tag starts; none for a tag within a block.
std::optional<Kind> BlockAfter(std::string_view tag) {
    const bool isClosing = tag.starts_with('/');
    // The slash goes first; otherwise the name, which ends at a space or a slash, would be empty.
    // "br/" gives "br", and a tag's attributes are cut off.
    if (isClosing) tag.remove_prefix(1);
    const std::string name = ToLower(tag.substr(0, tag.find_first_of(" /")));
    const auto* found = std::ranges::find(BlockTags, name, &std::pair<std::string_view, Kind>::first);
    if (found == std::end(BlockTags)) return std::nullopt;
    // After a closing tag the text is ordinary again: what follows "/h2" is a Paragraph, not a
    // Heading.
    return isClosing ? Kind::Paragraph : found->second;
}

std::string Decoded(std::string text) {
    // Line breaks and tabs become spaces first, so that the last step treats them like the spaces
    // from "&nbsp;".
    std::ranges::replace_if(text, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    // "&amp;lt;" ends as the text "&lt;", because the turn of "&lt;" has passed when the ampersand
    // is decoded.
    for (const auto& [entity, character] : Entities) text = Replace(text, entity, character);
    return Trim(PopSymbols(text, ' '));
}

}  // namespace

std::string ClearHtmlText(std::string_view html) {
    std::string text;
    for (const TextBlock& block : SplitIntoBlocks(html)) text += (text.empty() ? "" : " ") + block.Text;
    return text;
}

std::vector<TextBlock> SplitIntoBlocks(std::string_view html) {
    // Begins with one block, so that text before the first tag has a place and back() is valid
    // throughout.
    std::vector<TextBlock> blocks(1);
    for (;;) {
        const auto open = html.find('<');
        const auto close = html.find('>', open);
        // Covers both a text with no more tags and a tag that is never closed; what is left is
        // kept as text.
        if (close == html.npos) break;
        blocks.back().Text += html.substr(0, open);
        if (const auto kind = BlockAfter(html.substr(open + 1, close - open - 1))) blocks.push_back({.Role = *kind});
        // The view now starts after the tag, so the next search begins at 0 again.
        html.remove_prefix(close + 1);
    }
    blocks.back().Text += html;

    for (TextBlock& block : blocks) block.Text = Decoded(std::move(block.Text));
    // Comes after decoding, since a block of mere spaces is empty only then. An h1 tag, "Hi", its
    // closing tag and "Text" give three blocks; the empty first one goes, leaving a Heading and a
    // Paragraph.
    std::erase_if(blocks, [](const TextBlock& block) { return block.Text.empty(); });
    return blocks;
}

}  // namespace Zendesk::UI::HelpCenter
