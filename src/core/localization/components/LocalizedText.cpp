#include "core/localization/components/LocalizedText.h"

#include "base/text/Format.h"
#include "base/text/Strings.h"
#include "engine/ui/Label.h"

namespace Trelvok::Localization::Components {

using namespace Helpers::LocalizationCaseStyleHelper;
using Enums::TextCaseStyle;

namespace {

TextCase DisplayCase(TextCaseStyle style) {
    switch (style) {
        case TextCaseStyle::LowerCase: return TextCase::Lower;
        case TextCaseStyle::UpperCase: return TextCase::Upper;
        case TextCaseStyle::SmallCaps: return TextCase::SmallCaps;
        default: return TextCase::AsWritten;
    }
}

}  // namespace

void ALocalizedTextBase::SetLocalizationKey(std::string newKey) {
    localizationKey = std::move(newKey);
    OnLocalizationUpdate();
}

void ALocalizedTextBase::SetLocalizationKey(std::string newKey, std::optional<std::string> newFallback) {
    fallbackValue = std::move(newFallback);
    SetLocalizationKey(std::move(newKey));
}

void ALocalizedTextBase::SetLocalizationKey(std::string newKey, std::optional<std::string> newFallback,
                                            Parameters newParameters) {
    parameters = std::move(newParameters);
    SetLocalizationKey(std::move(newKey), std::move(newFallback));
}

void ALocalizedTextBase::UpdateParameters(Parameters newParameters, bool alsoFetchLocalization) {
    parameters = std::move(newParameters);
    if (alsoFetchLocalization) {
        OnLocalizationUpdate();
    } else {
        Text().SetText(FormatList(Text().Text(), *parameters));
    }
}

std::optional<std::string> ALocalizedTextBase::GetLocalizedValue() const {
    return Core::LocalizationController::Get(Key(), fallbackValue, parameters);
}

void ALocalizedTextBase::OnLocalizationUpdate() {
    if (auto text = GetLocalizedValue()) UpdateComponentText(std::move(*text));
}

Label& ALocalizedTextBase::Text() const {
    return Object().Get<Label>();
}

void ALocalizedTextBase::UpdateComponentText(std::string localizedText) {
    if (overwriteCaseStyle) localizedText = ApplyCaseModifiers(std::move(localizedText));
    Text().SetText(std::move(localizedText));
}

std::string LocalizedText::ApplyCaseModifiers(std::string text) {
    switch (textCaseStyle) {
        case TextCaseStyle::LowerCase: return ToLower(text);
        case TextCaseStyle::UpperCase: return ToUpper(text);
        case TextCaseStyle::CamelCase: return ApplyCamelCase(text);
        case TextCaseStyle::CapitalFirst: return ApplyCapitalFirst(text);
        default: return text;
    }
}

std::string LocalizedRichText::ApplyCaseModifiers(std::string text) {
    if (textCaseStyle == TextCaseStyle::None) return text;
    TextStyle style = Text().Style();
    style.Case = DisplayCase(textCaseStyle);
    Text().SetStyle(style);
    return style.Case == TextCase::AsWritten ? LocalizedText::ApplyCaseModifiers(std::move(text)) : text;
}

}  // namespace Trelvok::Localization::Components
