// The Java names of the rating and share plug-ins.
#pragma once

#include <string_view>

namespace Tessora::Modules::NativePlugins::Android::Utils {

// Holds the fully qualified Java names by which C++ reaches the plug-ins' classes and listener
// interfaces; they are plain text, so a rename on the Java side must be repeated here.
inline constexpr std::string_view NativeRatingClassName = "com.trelvok.android.nativeplugins.NativeRating";
inline constexpr std::string_view ReviewFlowListenerInterfaceName =
    "com.trelvok.android.nativeplugins.IReviewFlowListener";
inline constexpr std::string_view RatingDialogListenerInterfaceName =
    "com.trelvok.android.nativeplugins.IRatingDialogListener";
inline constexpr std::string_view NativeShareClassName = "com.trelvok.android.nativeplugins.NativeShare";

}  // namespace Tessora::Modules::NativePlugins::Android::Utils
