#include "analytics/group/core/Json.h"

#include <cmath>
#include <utility>

#include "base/json/ObjectMembers.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Unicode.h"

namespace Farrowby::Core::Json {
namespace {

using Value = ::Json;

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr std::string_view WordBreaks = " \t\n\v\f\r{}[],:\"";

void Write(std::string& text, const Value& value) {
    if (value.is_structured()) {
        text += value.is_object() ? '{' : '[';
        for (auto item = value.begin(); item != value.end(); ++item) {
            if (item != value.begin()) text += ',';
            if (value.is_object()) text.append(Serialize(item.key())).append(":");
            Write(text, *item);
        }
        text += value.is_object() ? '}' : ']';
    } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
        text += ToText(value.get<double>());
    } else {
        text += value.dump(-1, ' ', /*ensure_ascii=*/true, Value::error_handler_t::replace);
    }
}

class Reader {
public:
    explicit Reader(std::string_view text) : _rest(text) {}

    Value Read(int depth) {
        if (depth > MaxJsonDepth) return Abandon();
        if (Take('{')) return ReadObject(depth);
        if (Take('[')) return ReadArray(depth);
        return _rest.starts_with('"') ? ReadText() : ReadWord();
    }

    std::string_view Rest() const { return _rest; }

private:
    /// A name given twice keeps its first place and takes its last value.
    Value ReadObject(int depth) {
        Value object = Value::object();
        if (Take('}')) return object;
        ObjectMembers members(object);
        do {
            Value name = Read(depth + 1);
            if (!name.is_string() || !Take(':')) return nullptr;
            auto& text = name.get_ref<std::string&>();
            if (!members.Contains(text) && members.Size() >= MaxJsonMembers) return Abandon();
            Value value = Read(depth + 1);
            members.Member(std::move(text)) = std::move(value);
        } while (Take(','));
        return Take('}') ? std::move(object) : Value();
    }

    Value ReadArray(int depth) {
        Value array = Value::array();
        if (Take(']')) return array;
        do {
            array.push_back(Read(depth + 1));
        } while (Take(','));
        return Take(']') ? std::move(array) : Value();
    }

    Value ReadText() {
        std::size_t end = 1;
        while (end < _rest.size() && _rest[end] != '"') end += _rest[end] == '\\' ? 2 : 1;
        return TryParseJson(TakeFirst(end + 1)).value_or(nullptr);
    }

    Value ReadWord() {
        const std::string_view word = TakeFirst(_rest.find_first_of(WordBreaks));
        if (word == "true" || word == "false") return word == "true";
        if (word.empty() || (word.front() != '-' && !IsDigit(word.front()))) return nullptr;
        if (const auto whole = TryParseLong(word)) return *whole;
        return TryParseDouble(word).value_or(0);
    }

    /// Beyond the bounds nothing more is read, so that the whole text is null.
    Value Abandon() {
        _rest = {};
        return nullptr;
    }

    /// Skips white space, and then the symbol if it comes next.
    bool Take(char symbol) {
        TakeFirst(_rest.find_first_not_of(WhiteSpace));
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    std::string_view TakeFirst(std::size_t count) {
        const std::string_view first = _rest.substr(0, count);
        _rest.remove_prefix(first.size());
        return first;
    }

    std::string_view _rest;
};

}  // namespace

std::string Serialize(const Value& value) {
    std::string text;
    Write(text, value);
    return text;
}

Value Deserialize(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes) return nullptr;
    return Reader(text).Read(0);
}

Value DeserializeFront(std::string_view& text) {
    Reader reader(text);
    Value value = reader.Read(0);
    text = reader.Rest();
    return value;
}

const std::string* FindText(const Value& value, std::string_view member) {
    const auto found = value.find(member);
    return found == value.end() ? nullptr : found->get_ptr<const std::string*>();
}

}  // namespace Farrowby::Core::Json
