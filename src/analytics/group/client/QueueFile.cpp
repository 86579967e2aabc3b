#include "analytics/group/client/QueueFile.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "analytics/group/core/Json.h"
#include "base/Files.h"
#include "base/Maths.h"
#include "base/text/Strings.h"

namespace Farrowby::QueueFile {

using Core::Json::FindText;

namespace {

/// The API key becomes part of a host name and of a header, so the file must not be able to make it more than a label.
std::optional<EnvironmentProperties> ReadKeys(const Json& element) {
    const std::string* apiKey = FindText(element, "apiKey");
    const std::string* hmacKey = FindText(element, "hmacKey");
    if (!apiKey || !hmacKey || !IsDnsLabel(*apiKey)) return std::nullopt;
    return EnvironmentProperties{*apiKey, *hmacKey};
}

std::optional<std::int64_t> ReadTimeCreated(const Json& element) {
    const auto time = element.find("timeCreated");
    if (time == element.end() || !time->is_number()) return std::nullopt;
    const auto ticks =
        time->is_number_float() ? RoundToInt<std::int64_t>(time->get<double>()) : time->get<std::int64_t>();
    if (ticks < 0 || ticks > DateTime::MaxValue().Ticks()) return std::nullopt;
    return ticks;
}

std::optional<QueuedEvent> ReadEvent(const Json& element, const EnvironmentProperties& keys) {
    const std::string* globalParameters = FindText(element, "globalParametersJson");
    const std::string* type = FindText(element, "type");
    const std::string* json = FindText(element, "json");
    const auto timeCreated = ReadTimeCreated(element);
    if (!globalParameters || !type || !json || !timeCreated) return std::nullopt;
    if (!IsOneObject(*json) || !IsOneObject(*globalParameters)) return std::nullopt;
    return QueuedEvent{*globalParameters, *type, *json, ReadKeys(element).value_or(keys), *timeCreated};
}

void Take(Contents& contents, const Json& element, const EnvironmentProperties& keys) {
    if (auto event = ReadEvent(element, keys)) {
        contents.events.push_back(*std::move(event));
    } else {
        ++contents.droppedCount;
    }
}

/// Each element that the writer writes begins so, and nothing else in the file does but a text that ends in "{": a
/// quote within a text is escaped.
constexpr std::string_view ElementStart = R"({")";

/// Reads each element that begins after the last one read, and counts as dropped each that cannot be read.
Contents Salvage(std::string_view text, const EnvironmentProperties& keys) {
    Contents contents{.isDamaged = true};
    for (auto at = text.find(ElementStart); at != text.npos;) {
        std::string_view rest = text.substr(at);
        const Json element = Core::Json::DeserializeFront(rest);
        Take(contents, element, keys);
        at = text.find(ElementStart, element.is_object() ? text.size() - rest.size() : at + 1);
    }
    return contents;
}

}  // namespace

std::string Serialize(std::span<const QueuedEvent> events) {
    std::vector<std::string> elements;
    for (const QueuedEvent& event : events) elements.push_back(SerializeElement(event));
    return JoinElements(std::vector<std::string_view>(elements.begin(), elements.end()));
}

std::string SerializeElement(const QueuedEvent& event) {
    return Core::Json::Serialize({{"globalParametersJson", event.globalParametersJson},
                                  {"type", event.type},
                                  {"json", event.json},
                                  {"timeCreated", event.timeCreated}});
}

std::string JoinElements(std::span<const std::string_view> elements) {
    std::size_t length = 2 + elements.size();
    for (const std::string_view element : elements) length += element.size();
    std::string text;
    text.reserve(length);
    text += '[';
    for (const std::string_view& element : elements) {
        if (&element != &elements.front()) text += ',';
        text += element;
    }
    return text + ']';
}

Contents Deserialize(std::string_view text, const EnvironmentProperties& keys) {
    // The queue is ours: its bound lies beyond what a text from outside may be, and a file written before it had one
    // may be larger still, so whatever the file's own cap lets through is read.
    if (text.size() > MaxFileBytes) return {};
    std::string_view rest = text;
    const Json elements = Core::Json::DeserializeFront(rest);
    // An element that is not an object may be one that the lenient reader could not read whole.
    const bool isSound = elements.is_array() && Trim(rest).empty() &&
                         (std::ranges::all_of(elements, &Json::is_object) || Json::accept(text));
    if (!isSound) return Salvage(text, keys);
    Contents contents;
    for (const Json& element : elements) Take(contents, element, keys);
    return contents;
}

}  // namespace Farrowby::QueueFile
