/*
 * Looks for advertising words in feedback by comparing the folded text with each listed word. Both
 * sides go through the same folding, and a hit counts only when no letter, digit or underscore
 * touches it. Words of three letters or more get a second try without their last letter.
 */
#include "engagement/rating/RatingTextChecker.h"

#include <algorithm>
#include <string>

#include "base/text/Unicode.h"

namespace {

// clang-format off
constexpr std::string_view adPaternsToCheck[] = {
    "ads", "adz", "advertisements", "advertisement", "advert", "adverts", "add", "adds", "ad", "adv",
    "adverstising", "advertising", "advertize", "advertise", "advrts", "advertisment", "adverticement", "διαφήμιση",
    "διαφημίσεις", "διαφημιστικός", "διαφημίζω", "διαφημηση", "διαφημισεις", "διαφημιστικος", "διαφημιζω",
    "annonce", "Anzeige", "annuncio", "anuncios", "anúncio", "ilan", "iklan", "annonces", "Anzeigen", "annunci",
    "publicité", "Werbung", "pubblicità", "publicidad", "publicidade", "reklam", "periklanan", "publiciser",
    "werben", "públicitar", "anunciar", "reklamlar", "mengiklankan", "anonce", "Anziege", "aviso", "reklamcılık",
    "iklan2", "anonces", "Anziegen", "anuncii", "reklam yapmak", "publicite", "Werbunng", "pubblicita",
    "reklamcilik", "publicizer", "pubblicizare", "reklamcilik",
};
// clang-format on

/// Shorter than this, a word without its last letter is another word: "ad" would find "a".
constexpr std::size_t ShortestWordToTrim = 3;

/// Through upper case, which brings the two forms of the Greek sigma together.
std::u32string Folded(std::string_view text) {
    // Whole characters rather than bytes, so that neighbours and the last letter come out right
    // for Greek and accented words too.
    std::u32string characters = DecodeUtf8(text);
    for (char32_t& character : characters) character = ToLower(ToUpper(character));
    return characters;
}

// A place past the end holds no word character, which lets a word close the text.
bool IsWordCharacterAt(std::u32string_view text, std::size_t index) {
    return index < text.size() && (IsLetter(text[index]) || IsDigit(text[index]) || text[index] == '_');
}

bool ContainsWord(std::u32string_view text, std::u32string_view word) {
    // Moves on by one character after a refused hit: in "bad ad", "ad" is refused at 1 because of
    // the b before it and accepted at 4.
    for (auto at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
        const bool startsWord = at == 0 || !IsWordCharacterAt(text, at - 1);
        if (startsWord && !IsWordCharacterAt(text, at + word.size())) return true;
    }
    return false;
}

}  // namespace

bool RatingTextChecker::CheckText(std::string_view text) {
    return std::ranges::any_of(adPaternsToCheck, [text](std::string_view word) { return CheckIsMatch(text, word); });
}

bool RatingTextChecker::CheckIsMatch(std::string_view text, std::string_view word) {
    const std::u32string characters = Folded(text);
    const std::u32string whole = Folded(word);
    // So "adverts" also finds "advert" and "ads" finds "ad", while "ad" is looked for only whole.
    return ContainsWord(characters, whole) ||
           (whole.size() >= ShortestWordToTrim && ContainsWord(characters, whole.substr(0, whole.size() - 1)));
}
