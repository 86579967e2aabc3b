// Signals a player who has seen enough paid interstitials, and brought enough revenue, since the last signal.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ads/revenue/IPaidEventsAggregator.h"
#include "ads/revenue/aggregators/Inter25Files.h"
#include "base/Handle.h"
#include "framework/bus/IMediator.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

using TessoraCore::Mediator::IMediator;

class LightweightInterstitialBasedPaidEventsAggregator final : public IPaidEventsAggregator, public Trackable {
public:
    static constexpr std::string_view FirebaseEventName = "tk_inter25_last24hr";
    static constexpr std::string_view FacebookEventName = "fb_mobile_level_achieved";

    /// The values in their file. A failure is reported as a handled error, never thrown.
    struct AggregatorData {
        static constexpr std::string_view FileName = "inter25.dat";

        static Inter25Values LoadData(const std::filesystem::path& dataPath, IMediator& mediator);
        /// Gives whether the file holds the values now.
        static bool SaveData(const std::filesystem::path& dataPath, const Inter25Values& data, IMediator& mediator);
        /// Reads and deletes the older file. Nothing when there is none, or once there is a file of our own.
        static std::optional<Inter25Values> TryMigrateData(const std::filesystem::path& dataPath, IMediator& mediator);
    };

    LightweightInterstitialBasedPaidEventsAggregator(IMediator& mediator, std::filesystem::path dataPath);

    void UpdateConfiguration(const AggregatorsRcData& configuration) override;
    /// The file keeps its values until the next impression.
    void ClearData() override { _aggregatorData = {}; }
    std::string PrintData() const override;
    void AggregateEvent(std::int64_t valueMicros, AdType adType, std::string_view mediationAdapterClassName) override;

    int CountThreshold() const { return _countThreshold; }
    /// In dollars.
    const Decimal& ValueThreshold() const { return _valueThreshold; }
    /// Sends when it is due or forced, and leaves the values as they are.
    bool TryEvaluateAndSendEvent(bool force) const;

private:
    bool IsDue() const;
    void Send(const Decimal& revenue) const;

    int _countThreshold = 0;
    Decimal _valueThreshold;
    std::filesystem::path _dataPath;
    bool _shouldSendToFacebook = false;
    bool _isWiped = false;
    IMediator& _mediator;
    Inter25Values _aggregatorData;
};

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
