/*
 * Turns the inter25 values into bytes and back, and sums the impressions of the older file into
 * the same two values. Take shortens the view it is given field by field, so the order of its
 * calls is the layout of the file. Both readers end in StartOverBeyondRange, which lets a complete
 * file with impossible numbers load with those numbers at zero.
 */
#include "ads/revenue/aggregators/Inter25Files.h"

#include <cstdint>

#include <boost/endian/conversion.hpp>

#include "ads/configuration/AdsConstants.h"
#include "base/Counts.h"
#include "base/Errors.h"
#include "base/Log.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {
namespace {

using TessoraCore::Ads::AdsConstants::IsSoundDollars;
using TessoraCore::Ads::AdsConstants::MicroDollarsToDollars;

constexpr auto Little = boost::endian::order::little;

template <class Integer>
Integer Take(std::string_view& bytes) {
    // The size is checked before the load, so a short file throws and nothing is read past its
    // end.
    if (bytes.size() < sizeof(Integer)) throw FormatError("The file ends too soon.");
    const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
    bytes.remove_prefix(sizeof(Integer));
    return boost::endian::endian_load<Integer, sizeof(Integer), Little>(first);
}

template <class Integer>
void Append(std::string& bytes, Integer value) {
    unsigned char stored[sizeof(Integer)];
    // The order is fixed, whatever the machine's own: a 4-byte 258 is stored as 2, 1, 0, 0.
    boost::endian::endian_store<Integer, sizeof(Integer), Little>(stored, value);
    bytes.append(std::begin(stored), std::end(stored));
}

/// Values that no play can reach are damage: each starts over, and the file is told of once.
void StartOverBeyondRange(Inter25Values& values) {
    // Both checks come before either reset, since the message below tells which of the values was
    // refused.
    const bool isRevenueSound = IsSoundDollars(values.Revenue);
    const bool isCountSound = IsSoundCount(values.Triggers);
    if (isRevenueSound && isCountSound) return;
    if (!isRevenueSound) values.Revenue = {};
    if (!isCountSound) values.Triggers = 0;
    Log::Warning("[LTV] The inter25 file held {} beyond its range, which starts from zero.",
                 isRevenueSound ? "a count"
                 : isCountSound ? "a revenue"
                                : "a revenue and a count");
}

}  // namespace

std::string WriteInter25(const Inter25Values& values) {
    std::string bytes;
    for (const std::uint32_t word : values.Revenue.ToWords()) Append(bytes, word);
    Append<std::int32_t>(bytes, values.Triggers);
    return bytes;
}

void ReadInter25(std::string_view bytes, Inter25Values& values) {
    Decimal::Words words;
    for (std::uint32_t& word : words) word = Take<std::uint32_t>(bytes);
    values.Revenue = Decimal::FromWords(words);
    values.Triggers = Take<std::int32_t>(bytes);

    StartOverBeyondRange(values);
}

Inter25Values ReadLegacyInter25(std::string_view bytes) {
    const auto count = Take<std::int32_t>(bytes);
    // The loop would take a negative count for an empty file. A count that is too high needs no
    // check here, as Take throws at the first missing record.
    if (count < 0) throw FormatError("The number of records is negative.");

    Inter25Values values;
    for (std::int32_t record = 0; record < count; ++record) {
        // A record takes 8 + 8 + 1 = 17 bytes, so a file of two records has 4 + 34 = 38.
        values.Revenue += MicroDollarsToDollars(Take<std::int64_t>(bytes));
        // The value is dropped, but the call must stay: it moves the view on to the interstitial
        // flag.
        Take<std::uint64_t>(bytes);  // the time
        if (Take<std::uint8_t>(bytes) != 0) ++values.Triggers;
    }
    StartOverBeyondRange(values);
    return values;
}

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
