// Reading and writing JSON text: the one file that pays for the library's header.

#include "platform/core/Json.h"

#include <nlohmann/json.hpp>

#include <unordered_map>

namespace tarnwick {
namespace {

using Library = nlohmann::ordered_json;

constexpr std::size_t MaxDepth = 128;

/// Builds the value while the library parses. Of two members with one key the later value stands, in the first's place.
class Builder final : public nlohmann::json_sax<Library> {
public:
    Json result;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override
    {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        Container& object = m_open.back();
        const auto [place, isNew] = object.places.try_emplace(name, object.value.Size());
        if (isNew) {
            object.value.Members().emplace_back(std::move(name), Json());
        }
        object.currentMember = place->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        constexpr std::size_t MaxMessageLength = 300;
        const std::string message = error.what();
        throw JsonError(message.substr(message.find("] ") + 2, MaxMessageLength));
    }

private:
    struct Container {
        Json value;
        std::unordered_map<std::string, std::size_t> places;
        std::size_t currentMember = 0;
    };

    bool Put(Json value)
    {
        if (m_open.empty()) {
            result = std::move(value);
        } else if (Container& container = m_open.back(); container.value.IsArray()) {
            container.value.Push(std::move(value));
        } else {
            container.value.Members()[container.currentMember].second = std::move(value);
        }
        return true;
    }

    bool Open(Json container)
    {
        if (m_open.size() == MaxDepth) {
            throw JsonError("the document is nested too deeply");
        }
        m_open.push_back({std::move(container)});
        return true;
    }

    bool Close()
    {
        Json finished = std::move(m_open.back().value);
        m_open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Container> m_open;
};

Library ToLibrary(const Json& json)
{
    switch (json.Type()) {
    case Json::Kind::Null:
        break;
    case Json::Kind::Bool:
        return json.AsBool();
    case Json::Kind::Integer:
        return json.AsInt64();
    case Json::Kind::Real:
        return json.AsDouble();
    case Json::Kind::String:
        return json.AsString();
    case Json::Kind::Array: {
        Library array = Library::array();
        for (const Json& item : json.Items()) {
            array.push_back(ToLibrary(item));
        }
        return array;
    }
    case Json::Kind::Object: {
        Library::object_t object;
        object.reserve(json.Size());
        for (const auto& [key, value] : json.Members()) {
            object.emplace_back(key, ToLibrary(value));
        }
        return Library(std::move(object));
    }
    }
    return nullptr;
}

} // namespace

Json Json::Parse(std::string_view text)
{
    constexpr bool Strict = true;
    constexpr bool IgnoreComments = true;
    Builder builder;
    Library::sax_parse(text, &builder, Library::input_format_t::json, Strict, IgnoreComments);
    return std::move(builder.result);
}

std::string Json::Dump(int indent) const
{
    return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

} // namespace tarnwick
