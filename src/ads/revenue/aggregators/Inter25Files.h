// The bytes of the two files in which the inter25 values have been kept. Both are little-endian, and untrusted.
#pragma once

#include <string>
#include <string_view>

#include "base/Decimal.h"
#include "base/Describe.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {

/// What has gathered since the last signal.
struct Inter25Values {
    Decimal Revenue;   ///< Dollars, of every ad type.
    int Triggers = 0;  ///< Paid interstitials.
};
BOOST_DESCRIBE_STRUCT(Inter25Values, (), (Revenue, Triggers))

/// 20 bytes: the revenue's four words, then the triggers.
std::string WriteInter25(const Inter25Values& values);

/// Throws FormatError, and `values` then holds what came before the fault. A value out of its range (revenue as
/// `IsSoundDollars`, the triggers as `IsSoundCount`) takes its default, and is logged.
void ReadInter25(std::string_view bytes, Inter25Values& values);

/// The older file: a 4-byte count, then for each impression its micro-dollars (8 bytes), its time (8) and whether it
/// was an interstitial (1). All are summed, whatever their age. Throws FormatError.
Inter25Values ReadLegacyInter25(std::string_view bytes);

}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
