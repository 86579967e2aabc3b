#include "analytics/group/client/Package.h"

#include <iterator>
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "analytics/group/core/Json.h"
#include "base/Log.h"
#include "base/text/Strings.h"

namespace Farrowby {
namespace {

/// Room for what the body adds to each stored text.
constexpr std::size_t Overhead = 128;

std::int64_t Milliseconds(std::int64_t ticks) {
    return ticks / TimeSpan::TicksPerMillisecond;
}

/// Closes the object that is open in the body, after the members of the given one.
void CloseWithMembersOf(std::string& body, std::string_view object) {
    const std::string_view members = object.substr(object.find('{') + 1);
    if (TrimStart(members).starts_with('}')) {
        body += '}';
    } else {
        body.append(",").append(members);
    }
}

std::string WithUserId(std::string_view globalParameters, const std::string& userId) {
    Json parameters = Core::Json::Deserialize(globalParameters);
    parameters["user_id"] = userId;
    return Core::Json::Serialize(parameters);
}

void AppendEvents(std::string& body, const std::vector<const QueuedEvent*>& events, DateTime sendTime) {
    body += '[';
    for (const QueuedEvent* event : events) {
        if (event != events.front()) body += ',';
        fmt::format_to(std::back_inserter(body), R"({{"timestamp":{},"event_age":{})", Milliseconds(event->timeCreated),
                       Milliseconds(sendTime.Ticks() - event->timeCreated));
        CloseWithMembersOf(body, event->json);
    }
    body += ']';
}

}  // namespace

bool IsOneObject(std::string_view text) {
    return TrimStart(text).starts_with('{') && Json::accept(text);
}

std::string Describe(const Package& package) {
    std::string text = "[";
    for (const QueuedEvent& event : package) {
        if (&event != &package.front()) text += ", ";
        text.append(Log::Quote(event.type)).append(" ").append(Log::Quote(event.json));
    }
    return text + "]";
}

std::string BuildBody(const Package& package, const std::optional<std::string>& userId, DateTime sendTime,
                      const WendrixLogger& logger) {
    if (package.empty()) {
        logger.Warning("Package was empty, empty body was returned.");
        return "{}";
    }
    const std::string& stored = package.front().globalParametersJson;
    const std::string globalParameters = userId ? WithUserId(stored, *userId) : stored;

    std::map<std::string_view, std::vector<const QueuedEvent*>> byType;
    std::size_t capacity = Overhead + globalParameters.size();
    for (const QueuedEvent& event : package) {
        byType[event.type].push_back(&event);
        capacity += Overhead + event.json.size();
    }

    std::string body = fmt::format(R"({{"global_parameters":{{"timestamp":{})", Milliseconds(sendTime.Ticks()));
    body.reserve(capacity + Overhead * byType.size());
    CloseWithMembersOf(body, globalParameters);
    body += R"(,"events":{)";
    for (const auto& [type, events] : byType) {
        if (type != byType.begin()->first) body += ',';
        body.append(Core::Json::Serialize(type)).append(":");
        AppendEvents(body, events, sendTime);
    }
    body += "}}";
    return body;
}

}  // namespace Farrowby
