/*
 * Fetches the token and then the id, one after the other, and sends the id over the bus as a
 * crash-report key.
 */
#include "analytics/core/FirebaseInstallations.h"

#include <optional>

#include "analytics/core/FetchInstallationsInfoStrategy.h"
#include "base/Errors.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace Tessora::Modules::Firebase::Installations {
namespace {

std::string TextOr(const std::optional<std::string>& text, std::string_view fallback) {
    return text && !text->empty() ? *text : std::string(fallback);
}

}  // namespace

Task<> FirebaseInstallations::PostInit(std::stop_token exitToken) {
    try {
        _token = TextOr(co_await FetchInstallationsInfoStrategy::FetchTokenAsync(exitToken), EmptyToken);
        _id = TextOr(co_await FetchInstallationsInfoStrategy::FetchIdAsync(exitToken), EmptyId);
    } catch (const OperationCancelled&) {
        // A cancellation during the second fetch leaves the token set and the id empty, and no key
        // is sent.
        co_return;
    }
    _mediator.Send(TessoraCore::Firebase::Crashlytics::CustomKey(std::string(InstallationsIdKey), _id));
}

}  // namespace Tessora::Modules::Firebase::Installations
