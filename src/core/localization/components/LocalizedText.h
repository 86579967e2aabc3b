// Components that keep the label on their object in the current language.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/localization/LocalizationCaseStyleHelper.h"
#include "core/localization/components/ALocalizedComponent.h"

class Label;

namespace Trelvok::Localization::Components {

/// With neither a text for the key nor a fallback, the label keeps what it shows.
class ALocalizedTextBase : public ALocalizedComponent {
public:
    using Parameters = Core::LocalizationController::Parameters;

    explicit ALocalizedTextBase(std::string key = {}, std::optional<std::string> fallback = {})
        : localizationKey(std::move(key)), fallbackValue(std::move(fallback)) {}

    /// The key that is looked up: the platform's variant, if that is asked for.
    std::string Key() const { return platformSpecific ? localizationKey + "_android" : localizationKey; }

    // These show the new text at once, also while the component is disabled.
    void SetLocalizationKey(std::string newKey);
    void SetLocalizationKey(std::string newKey, std::optional<std::string> newFallback);
    void SetLocalizationKey(std::string newKey, std::optional<std::string> newFallback, Parameters newParameters);

    /// Without fetching, it fills the placeholders of what the label shows now, and may throw FormatError.
    void UpdateParameters(Parameters newParameters, bool alsoFetchLocalization);

    std::optional<std::string> GetLocalizedValue() const;
    void OnLocalizationUpdate() override;

    std::string localizationKey;
    std::optional<std::string> fallbackValue;
    /// Without any list, not even an empty one, the fallback is shown.
    std::optional<Parameters> parameters = Parameters();
    bool platformSpecific = false;
    bool overwriteCaseStyle = false;
    Enums::TextCaseStyle textCaseStyle = Enums::TextCaseStyle::None;

protected:
    /// Gives the text to show, and may restyle the label.
    virtual std::string ApplyCaseModifiers(std::string text) = 0;
    Label& Text() const;

private:
    void UpdateComponentText(std::string localizedText);
};

/// Changes the case of the text itself. It has no small capitals.
class LocalizedText : public ALocalizedTextBase {
public:
    using ALocalizedTextBase::ALocalizedTextBase;

protected:
    std::string ApplyCaseModifiers(std::string text) override;
};

/// Leaves lower case, upper case and small capitals to the label's style, so that tags and links stay as they are.
class LocalizedRichText final : public LocalizedText {
public:
    using LocalizedText::LocalizedText;

protected:
    std::string ApplyCaseModifiers(std::string text) override;
};

}  // namespace Trelvok::Localization::Components
