// What the providers of the analytics, social and attribution services have in common.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string_view>

#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "platform/EventParameter.h"

namespace TessoraCore::Analytics {

/// An ASCII letter, followed by nothing but ASCII letters, digits and underscores.
bool IsIdentifier(std::string_view text, std::size_t maxLength);

/// With the fraction if the parameter has one, else the integer, else the text. Nothing for one without a value.
std::optional<Platform::EventParameter> ToEventParameter(const TsParameter& parameter);

/// Reports a broken rule of a service as a handled error, and logs it under the provider's name.
void ReportBrokenRule(Mediator::IMediator& mediator, std::string_view provider, std::string_view text,
                      const std::exception& error);

}  // namespace TessoraCore::Analytics
