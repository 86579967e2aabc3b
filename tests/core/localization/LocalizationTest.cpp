/*
 * Tests text lookup and the components that show the texts, using a small English dictionary and a
 * German one with gaps. The fixture hands its settings over whenever the engine starts, so a test
 * that changes them restarts to make them count. A chosen language goes to the preferences and
 * outlives that restart, while the device's own language is followed without being stored. Labels
 * begin with the text "as built", which shows whether a component has written to them.
 */
#include "core/localization/LocalizationController.h"
#include "core/localization/LocalizationDate.h"
#include "core/localization/LocalizationStringHelper.h"
#include "core/localization/components/LocalizationBindings.h"
#include "core/localization/components/LocalizedText.h"
#include "engine/graphics/Texture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

namespace {

using namespace Trelvok::Localization;
using namespace Trelvok::Localization::Components;
using namespace Trelvok::Localization::Core;
using Enums::TextCaseStyle;
using testing::Contains;
using testing::ElementsAre;
using Controller = LocalizationController;

class Localization : public EngineTest {
protected:
    void OnEngineStarted() override { LocalizationSettings::Enable(Settings); }

    template <class Binding, class... Arguments>
    static Binding& AddLabel(Arguments... arguments) {
        // The label comes first, because the binding added after it writes to the label of the
        // same object.
        SceneObject& object = SceneObject::Create("Label");
        object.Add<Label>("as built");
        return object.Add<Binding>(arguments...);
    }

    static std::string Shown(const Component& binding) { return binding.Object().Get<Label>().Text(); }

    // German has no "deal" and an empty "hint": a missing text falls back to English, an empty one
    // does not.
    LocalizationSettings Settings{
        .englishLanguageDictionary =
            {"English",
             Language::English,
             {{"turn", "it's YOUR turn"}, {"hello", "Hello, {0}"}, {"deal", "Deal"}, {"hint", "Hint"}}},
        .additionalLanguageDictionary = {{"German",
                                          Language::German,
                                          {{"turn", "Du bist dran"}, {"hello", "Hallo, {0}"}, {"hint", ""}}}},
    };
};

TEST_F(Localization, AChosenLanguageRefreshesLabelsAndOutlivesARestart) {
    auto& live = AddLabel<LocalizedText>("turn");
    auto& disabled = AddLabel<LocalizedText>("turn");
    auto& binding = AddLabel<Tessora::LocalizationText>("turn");
    RunFrames();
    // LocalizedText skips a change while disabled and catches up when enabled; LocalizationText
    // changes even while disabled.
    disabled.SetEnabled(false);
    binding.SetEnabled(false);

    Controller::ChangeLanguage(Language::German);
    EXPECT_EQ(Shown(live), "Du bist dran");
    EXPECT_EQ(Shown(binding), "Du bist dran");
    EXPECT_EQ(Shown(disabled), "it's YOUR turn");
    disabled.SetEnabled(true);
    EXPECT_EQ(Shown(disabled), "Du bist dran");
    EXPECT_EQ(PreferenceStore::GetString("LocalizationCurrentLanguage"), "de");

    Restart();
    EXPECT_EQ(Controller::CurrentLanguage(), Language::German);
}

TEST_F(Localization, StartsInTheDevicesLanguageWhenThatIsSupported) {
    Options.Device.Language = "fr";
    Restart();
    // French is supported but has no dictionary, so the language stays French and the texts are
    // English.
    EXPECT_EQ(Controller::CurrentLanguage(), Language::French);
    EXPECT_EQ(Controller::Get("deal"), "Deal");
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Localization Dictionary for French not found! Using English."));

    Settings.supportAllLanguages = false;
    Restart();
    // German has a dictionary, but with supportAllLanguages off it is not supported, so the change
    // is refused and nothing is stored.
    Controller::ChangeLanguage(Language::German);
    EXPECT_EQ(Controller::CurrentLanguage(), Language::English);
    EXPECT_FALSE(PreferenceStore::HasKey("LocalizationCurrentLanguage"));
}

TEST_F(Localization, AStoredCodeThatNamesNoLanguageIsLoggedQuoted) {
    // The stored text holds a real line break. The log shows it as a backslash and an n, so the
    // rest cannot pass for an entry of its own.
    PreferenceStore::SetString("LocalizationCurrentLanguage", "zz\n01:00:00.000 error FORGED LINE");
    Restart();
    EXPECT_THAT(Logged(LogLevel::Warning),
                Contains(R"(No language found for ISO code:"zz\n01:00:00.000 error FORGED LINE")"));
}

TEST_F(Localization, AStoredCodeThatNamesNoLanguageIsSetAsideAndToldOnceAndTheDevicesLanguageIsFollowed) {
    Options.Device.Language = "de";
    const std::function<void()> damages[] = {
        [] { PreferenceStore::SetString("LocalizationCurrentLanguage", "zz"); },
        [] { PreferenceStore::SetString("LocalizationCurrentLanguage", ""); },
        [] { PreferenceStore::SetInt("LocalizationCurrentLanguage", 7); },
    };
    // The number runs on through the loop, because each damaged value is set aside under the next
    // one, from 1 to 3.
    for (int number = 1; const auto& damage : damages) {
        SCOPED_TRACE(number);
        damage();
        Restart();
        // Counted after the start that finds the damage; the two later starts must add no warning.
        const std::size_t told = Logged(LogLevel::Warning).size();
        Controller::Initialize();  // as the shell's start does again
        Restart();
        EXPECT_EQ(Controller::CurrentLanguage(), Language::German);
        EXPECT_EQ(Logged(LogLevel::Warning).size(), told);
        EXPECT_FALSE(PreferenceStore::HasKey("LocalizationCurrentLanguage"));
        EXPECT_TRUE(PreferenceStore::HasKey(fmt::format("LocalizationCurrentLanguage.damaged-{}", number++)));
    }
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(testing::HasSubstr(R"(holds the text "", where a language's)")));
}

TEST_F(Localization, LookupsFallBackToEnglishAndThenToTheCallersText) {
    Controller::ChangeLanguage(Language::German);
    EXPECT_EQ(Controller::Get("deal"), "Deal");
    EXPECT_EQ(Controller::Get("hint", "?"), "");
    EXPECT_EQ(Controller::Get("pass", "?"), "?");
    EXPECT_EQ(Controller::Get("pass"), "pass");
    EXPECT_THAT(Logged(LogLevel::Info), Contains("Key: pass not found even in the fallback language!"));

    EXPECT_EQ(Controller::Get("hello", "?", {"Ann"}), "Hallo, Ann");
    EXPECT_EQ(Controller::Get("bye", "Bye, {0}", {"Ann"}), "Bye, Ann");
    // Without arguments the caller's text is returned as it is, although both keys can be found.
    EXPECT_EQ(Controller::Get("hello", "Hi {0}", {}), "Hi {0}");
    EXPECT_EQ(Controller::Get("deal", "?", std::nullopt), "?");
    EXPECT_EQ(Helpers::StringExtensions::_("hello", "?", 7), "Hallo, 7");
    // The pairs apply in order and ignore case: "DU" gives "Er bist dran", the pair without a
    // replacement changes nothing, and "er bist" matches the result of the first.
    EXPECT_EQ(Helpers::LocalizationStringHelper::L("turn", {{"DU", "Er"}, {"dran", {}}, {"er bist", "Er ist"}}),
              "Er ist dran");
}

TEST_F(Localization, ConvertsBetweenLanguagesAndCodes) {
    EXPECT_EQ(Controller::GetLanguageFromISOLanguageCode("zh"), Language::Chinese);
    EXPECT_EQ(Controller::GetLanguageFromISOLanguageCode("gr"), Language::German);
    // Language codes are case-sensitive and give Unknown when not recognised, whereas the country
    // lookup falls back to English.
    EXPECT_EQ(Controller::GetLanguageFromISOLanguageCode("EN"), Language::Unknown);
    EXPECT_EQ(Controller::GetLanguageFromISOCountryCode("BR"), Language::Portuguese);
    EXPECT_EQ(Controller::GetLanguageFromISOCountryCode("JP"), Language::English);
    EXPECT_EQ(Controller::GetSupportedLanguages().size(), 44u);
    EXPECT_FALSE(Controller::GetValueForEachLanguage("deal").contains(Language::German));

    Settings.supportAllLanguages = false;
    Settings.supportedLanguages = {Language::Chinese, Language::ChineseSimplified, Language::ChineseTraditional};
    Restart();
    // The three Chinese languages share one code, which is listed once, and English is there
    // without being asked for.
    EXPECT_THAT(Controller::GetSupportedLanguagesCodes(), ElementsAre("en", "zh"));
}

TEST_F(Localization, ReferencesResolveOneLevelAndOnlyAsAWhole) {
    LocalizationDictionary texts(
        "Test", Language::French,
        {{"A", "@@B@@!"}, {"B", "@@C@@"}, {"C", "y"}, {"D", "@@deal@@ @@B@@"}, {"E", "@@C@@ @@missing@@"}});
    // Entries are resolved one after another in place. A is done while B still reads "@@C@@", so
    // it keeps that reference; D comes after B and gets its "y", with "deal" taken from English. E
    // names one unknown key and stays untouched as a whole.
    texts.FormatKeysReferencingAnotherKey(&Settings.englishLanguageDictionary);
    const StringStringDictionary expected{
        {"A", "@@C@@!"}, {"B", "y"}, {"C", "y"}, {"D", "Deal y"}, {"E", "@@C@@ @@missing@@"}};
    EXPECT_EQ(texts.GetData(), expected);
}

TEST_F(Localization, TheShippedDictionaryWordsDates) {
    LocalizationSettings::Enable(LocalizationSettings::Load());
    Clock::SetNow(DateTime(2031, 3, 5, 12, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(Controller::GetShortDateLocalization(), "03/05/2031");
    EXPECT_EQ(Controller::GetLongDateLocalization(), "March 5, 2031");
    EXPECT_EQ(Helpers::LocalizationDate::LocalizedLongDate(Clock::LocalNow()), "Wednesday, 05 March, 2031");
    // Days count from 1 for Sunday, and month 13 gives an empty text instead of failing.
    EXPECT_EQ(Controller::GetShortDayLocalization(1), "Sun");
    EXPECT_EQ(Controller::GetMonthLocalization(13), "");
}

TEST_F(Localization, CaseStylesChangeThePlainTextButTheRichLabelsStyle) {
    const struct {
        TextCaseStyle style;
        std::string_view plain;
        std::string_view rich;
        TextCase display;
    } cases[] = {
        {TextCaseStyle::UpperCase, "IT'S YOUR TURN", "it's YOUR turn", TextCase::Upper},
        {TextCaseStyle::SmallCaps, "it's YOUR turn", "it's YOUR turn", TextCase::SmallCaps},
        {TextCaseStyle::CamelCase, "It's Your Turn", "It's Your Turn", TextCase::AsWritten},
        {TextCaseStyle::CapitalFirst, "It's your turn", "It's your turn", TextCase::AsWritten},
    };
    auto& plain = AddLabel<LocalizedText>();
    auto& rich = AddLabel<LocalizedRichText>();
    for (const auto& c : cases) {
        // The two labels are reused, so each style has to undo the one before it. The style is set
        // first, because setting the key writes the text.
        for (LocalizedText* text : {&plain, static_cast<LocalizedText*>(&rich)}) {
            text->overwriteCaseStyle = true;
            text->textCaseStyle = c.style;
            text->SetLocalizationKey("turn");
        }
        EXPECT_EQ(Shown(plain), c.plain);
        EXPECT_EQ(Shown(rich), c.rich);
        EXPECT_EQ(rich.Object().Get<Label>().Style().Case, c.display);
    }
}

TEST_F(Localization, ALabelWithoutATextKeepsWhatItShows) {
    auto& text = AddLabel<LocalizedText>("missing");
    EXPECT_EQ(Shown(text), "as built");
    EXPECT_EQ(Shown(AddLabel<Tessora::LocalizationText>("missing")), "as built");

    text.platformSpecific = true;
    text.SetLocalizationKey("deal", "Deal {0}");
    EXPECT_EQ(Shown(text), "Deal {0}");
    text.UpdateParameters({"five"}, false);
    // The {0} was filled by the first call, so this one changes nothing.
    text.UpdateParameters({"six"}, false);
    EXPECT_EQ(Shown(text), "Deal five");
}

TEST_F(Localization, AnImagePrefersItsLanguageThenEnglishThenTheFallback) {
    const auto picture = [] { return Sprite(std::make_shared<Texture>(1, 1)); };
    const Sprite fallback = picture();
    std::vector<LocalizedImage::LocalizedSprite> sprites{{Language::French, picture()}};
    Controller::ChangeLanguage(Language::German);
    // With no sprite for German or English and no fallback, the first in the list is used; a given
    // fallback goes before it.
    EXPECT_EQ(LocalizedImage::Choose(sprites), sprites[0].sprite);
    EXPECT_EQ(LocalizedImage::Choose(sprites, fallback), fallback);
    for (const Language language : {Language::English, Language::German}) {
        sprites.push_back({language, picture()});
        // Each sprite added beats what was chosen before it: English beats the fallback, then
        // German beats English.
        EXPECT_EQ(LocalizedImage::Choose(sprites, fallback), sprites.back().sprite);
    }
}

}  // namespace
