/*
 * Picks the provider from the platform checks. The iOS check comes first, so an editor session
 * that is not set to iOS gets the Android provider and not the simulated popup.
 */
#include "privacy/tracking/AttProviderFactory.h"

#include "core/native/Native.h"
#include "privacy/tracking/AndroidAttProvider.h"
#include "privacy/tracking/EditorAttProvider.h"
#include "privacy/tracking/IosAttProvider.h"

namespace Tessora::Modules::ATT {

using namespace Providers;
using TessoraCore::Utilities::Native;

std::unique_ptr<IAttProvider> AttProviderFactory::Create() {
    if (!Native::IsIos()) return std::make_unique<AndroidAttProvider>();
    if (Native::IsEditor()) return std::make_unique<EditorAttProvider>();
    return std::make_unique<IosAttProvider>();
}

}  // namespace Tessora::Modules::ATT
