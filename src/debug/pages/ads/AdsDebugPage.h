// The developer page of the ads: the state of every format, and each of them on demand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "debug/menu/DebugMenuPage.h"
#include "debug/pages/ads/AdsReport.h"

namespace Tessora::Modules::Advertisement {

class AdsDebugPage final : public TessoraCore::DebugSystem::Pages::DebugMenuPage {
public:
    AdsDebugPage(TessoraCore::DebugSystem::DebugMenuSystem& debugSystem,
                 TessoraCore::DebugSystem::Pages::DebugPageRefs& refs, Ads& ads, Mediation::MediationManager& mediation,
                 AdsStats& stats, IMediator& mediator, TessoraCore::Ads::Visibility::AdVisibilityBanManager& bans);

    static constexpr std::string_view Title = "Ads";
    void Close() override;

private:
    using Rows = std::vector<Handle<Control>>;

    void BuildPage() override;
    Rows AddGeneralRows();
    Rows AddFooterRows();
    Rows AddMrecRows();
    Rows AddInterstitialRows();
    Rows AddRewardedRows();
    /// Completes a format's own rows with those that every format has.
    void AddFormatSection(AdType format, Rows rows);

    /// The text, once the ads have started.
    std::string Gated(const TextSource& text) const;
    std::string MutedText() const;
    void SendDummyRevenue(std::int64_t microDollars);

    void CreatePlaceholder();
    void MovePlaceholder();
    void RemovePlaceholder();
    void ShowPlaceholderButtons(bool hasPlaceholder);

    Ads& _ads;
    Mediation::MediationManager& _mediation;
    IMediator& _mediator;
    TessoraCore::Ads::Visibility::AdVisibilityBanManager& _bans;
    AdsReport _report;

    // The point for the rectangle and its placeholder, in screen pixels from the bottom left.
    int _x = 0;
    int _y = 0;
    Handle<SceneObject> _placeholder;
    Handle<Control> _createPlaceholderButton;
    Handle<Control> _placeholderButtons;
};

}  // namespace Tessora::Modules::Advertisement
