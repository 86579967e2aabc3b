/*
 * Prints, as indented text, the values of those configurations whose type name contains the search
 * text. FormatConfigurations loops over the manager's map and starts the walk of each outline.
 * AppendFields and AppendContents then call each other down the tree, both appending to the one
 * string passed along, with the level setting the indentation.
 */
#include "debug/pages/program/ConfigurationsDebugPage.h"

#include <string_view>
#include <vector>

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "core/utilities/text/ColorUtilities.h"
#include "framework/configuration/FieldOutline.h"

namespace TessoraCore::DebugSystem::Pages {
namespace {

using Configuration::FieldOutline;
using TessoraCore::Utilities::ColorUtilities::ToGreen;
using enum FieldOutline::Kind;

// Level 2 gives three spaces and two dashes. The level must not be negative, since it becomes the
// length of a string; the walk starts at 1 and only adds to it.
std::string Indentation(int level) {
    return " " + std::string(level, ' ') + std::string(level, '-');
}

/// A list's members, or a text's characters.
std::vector<FieldOutline> MembersOf(const FieldOutline& sequence) {
    // A copy, so the characters of a text can be appended without touching the outline. They are
    // split by code point, not by byte: "é" gives one member, not two.
    std::vector<FieldOutline> members = sequence.Parts;
    if (sequence.Shape == Text) {
        for (const char32_t character : DecodeUtf8(sequence.Value)) AppendUtf8(members.emplace_back().Value, character);
    }
    return members;
}

// Declared ahead because it and AppendFields call each other.
void AppendContents(std::string& lines, const FieldOutline& outline, int level);

void AppendFields(std::string& lines, const FieldOutline& record, int level) {
    for (const FieldOutline& field : record.Parts) {
        if (field.Shape == Plain || field.Shape == Text) {
            // Drops a single leading underscore: "_speed" is shown as "speed", "__x" as "_x".
            const std::string_view name = field.Name.substr(field.Name.starts_with('_') ? 1 : 0);
            lines += Format("{0} {1}: {2}\n", Indentation(level), name, ToGreen(field.Value));
        } else {
            lines += Format("{0} {1}\n", Indentation(level), field.Name);
            AppendContents(lines, field, level + 1);
        }
    }
}

void AppendContents(std::string& lines, const FieldOutline& outline, int level) {
    // Ends the recursion, as the caller has already written a plain value. A text gets this far
    // only as a member of a list.
    if (outline.Shape == Plain) return;
    if (outline.Shape == Record) return AppendFields(lines, outline, level);

    const std::vector<FieldOutline> members = MembersOf(outline);
    if (members.empty()) lines += Indentation(level) + " <color=red>[Empty]</color>\n";
    for (const FieldOutline& member : members) {
        lines += Format("{0} {1}\n", Indentation(level), member.Value);
        AppendContents(lines, member, level);
    }
}

}  // namespace

void ConfigurationsDebugPage::BuildPage() {
    AddSearchField("Search for Configuration name", _searchFilter);
    AddLongText("Registered Configurations", [this] { return FormatConfigurations(); });
}

std::string ConfigurationsDebugPage::FormatConfigurations() const {
    std::string lines;
    for (const auto& [type, asset] : _configurations.ConfigurationTypeMap()) {
        if (!ContainsIgnoreCase(type.Name(), _searchFilter)) continue;
        lines += Format("{0}\n", type.Name());
        // An asset without an outline still gets its name in the list, with nothing below it.
        if (const auto* outlined = dynamic_cast<const Configuration::IOutlined*>(asset.get())) {
            AppendFields(lines, outlined->Outline(), 1);
        }
        lines += "\n\n";
    }
    return lines;
}

}  // namespace TessoraCore::DebugSystem::Pages
