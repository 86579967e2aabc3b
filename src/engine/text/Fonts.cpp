/*
 * Picks the font file that draws a character in one of six cuts. Roboto comes first, from its
 * usual folder or else from fontconfig; a character that it lacks goes to the best ranked system
 * font that has it. Choices and open faces are kept, so a repeated request costs two lookups.
 */
#include "engine/text/Fonts.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <fontconfig/fontconfig.h>

#include "base/Global.h"

namespace {

/// Looking here first spares most launches the reading of fontconfig's configuration and caches.
constexpr std::string_view UsualFolder = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF";

// `File` is looked for in the usual folder; `Pattern` is what fontconfig is asked for when that
// file is not there or lacks the character.
struct Cut {
    const char* File;
    const char* Pattern;
};

/// By weight, upright before italic.
constexpr std::array<Cut, 6> Cuts{{
    {"Roboto-Regular.ttf", "Roboto:regular"},
    {"Roboto-Italic.ttf", "Roboto:regular:italic"},
    {"Roboto-Medium.ttf", "Roboto:medium"},
    {"Roboto-MediumItalic.ttf", "Roboto:medium:italic"},
    {"Roboto-Bold.ttf", "Roboto:bold"},
    {"Roboto-BoldItalic.ttf", "Roboto:bold:italic"},
}};

template <class T>
using FcPtr = std::unique_ptr<T, void (*)(T*)>;

class SystemFonts {
public:
    /// The outline font that has the character and is most like the pattern.
    std::optional<std::string> Find(const char* pattern, char32_t character) {
        const FcFontSet* fonts = Ranked(pattern);
        if (!fonts) return {};
        for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
            FcBool isOutline = FcFalse;
            FcCharSet* characters = nullptr;
            FcChar8* file = nullptr;
            // A property that the font lacks leaves its variable as set above, so a font without a
            // file or an outline flag is passed over.
            FcPatternGetBool(font, FC_OUTLINE, 0, &isOutline);
            FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
            FcPatternGetString(font, FC_FILE, 0, &file);
            if (isOutline && file && FcCharSetHasChar(characters, character)) return reinterpret_cast<char*>(file);
        }
        return {};
    }

private:
    const FcFontSet* Ranked(const char* name) {
        // Sorting the installed fonts is slow, so a pattern's ranking is kept after the first
        // request.
        FcPtr<FcFontSet>& ranked = _ranked.try_emplace(name, nullptr, FcFontSetDestroy).first->second;
        if (!ranked) {
            const FcPtr<FcPattern> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
            FcConfigSubstitute(_config.get(), pattern.get(), FcMatchPattern);
            FcDefaultSubstitute(pattern.get());
            FcResult result{};
            ranked.reset(FcFontSort(_config.get(), pattern.get(), FcTrue, nullptr, &result));
        }
        return ranked.get();
    }

    // Declared before the ranked sets so that it is destroyed after them.
    FcPtr<FcConfig> _config{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    std::map<std::string, FcPtr<FcFontSet>> _ranked;
};

class FontLibrary {
public:
    FontFace& FaceFor(char32_t character, std::size_t cut) {
        // Null until a choice succeeds: if `Choose` throws, the next request tries again.
        FontFace*& face = _chosen.at(cut)[character];
        if (!face) face = &Choose(character, Cuts.at(cut));
        return *face;
    }

private:
    FontFace& Choose(char32_t character, const Cut& cut) {
        const auto usual = std::filesystem::path(UsualFolder) / cut.File;
        const bool isThere = _faces.contains(usual) || std::filesystem::exists(usual);
        // Without Roboto's file, any outline font that has a plain Latin letter can take its
        // place.
        const auto file = isThere ? usual.string() : System().Find(cut.Pattern, 'a');
        if (!file) throw std::runtime_error("No font is installed.");

        FontFace& roboto = Open(*file);
        if (roboto.Has(character)) return roboto;
        const auto fallback = System().Find(cut.Pattern, character);
        return fallback ? Open(*fallback) : roboto;
    }

    FontFace& Open(const std::string& file) { return _faces.try_emplace(file, file).first->second; }
    SystemFonts& System() { return _system ? *_system : *(_system = std::make_unique<SystemFonts>()); }

    std::unique_ptr<SystemFonts> _system;
    // The chosen pointers lead into this map, whose nodes stay put as others are added.
    std::map<std::string, FontFace> _faces;
    std::array<std::unordered_map<char32_t, FontFace*>, Cuts.size()> _chosen;
};

}  // namespace

FontFace& Fonts::FaceFor(char32_t character, FontWeight weight, bool isItalic) {
    // Bold italic is 2 * 2 + 1 = 5, the last of `Cuts`, so the order of `FontWeight` and of that
    // array must agree.
    return Global<FontLibrary>::Get().FaceFor(character, static_cast<std::size_t>(weight) * 2 + isItalic);
}
