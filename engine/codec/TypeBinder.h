#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/codec/CodecError.h"
#include "engine/codec/Json.h"

namespace engine {

// Whether a polymorphic object must name its class.
enum class TypeNameRequired { Yes, No };

// The table that maps the "$type" names of polymorphic JSON objects to the classes that decode
// them, for one base class. A binder is a value: Merge() makes a new table and leaves both
// inputs as they were, so a request can add its own names to the shared table.
template<class Base>
class TypeBinder {
public:
    using Decoder = std::function<std::unique_ptr<Base>(const Json&)>;

    static constexpr const char* TYPE_KEY = "$type";
    // Longest name repeated in an error message; longer names are cut there.
    static constexpr std::size_t MAX_NAME_IN_MESSAGE = 64;

    // The decoder for a class T derived from Base with a from_json for Json.
    template<class T>
    static Decoder DecoderFor()
    {
        return [](const Json& json) -> std::unique_ptr<Base> {
            auto object = std::make_unique<T>();
            from_json(json, *object);
            return object;
        };
    }

    TypeBinder& Add(std::string name, Decoder decoder)
    {
        _decoders.insert_or_assign(std::move(name), std::move(decoder));
        return *this;
    }
    template<class T>
    TypeBinder& Add(std::string name)
    {
        return Add(std::move(name), DecoderFor<T>());
    }
    // The decoder for objects without "$type" where the name is not required.
    TypeBinder& SetDefault(Decoder decoder)
    {
        _default = std::move(decoder);
        return *this;
    }

    // This table with the names of `additions` added; where both know a name, `additions` wins.
    TypeBinder Merge(const TypeBinder& additions) const
    {
        TypeBinder merged = *this;
        for (const auto& [name, decoder] : additions._decoders)
            merged._decoders.insert_or_assign(name, decoder);
        if (additions._default)
            merged._default = additions._default;
        return merged;
    }

    bool Contains(std::string_view name) const { return _decoders.find(name) != _decoders.end(); }
    std::size_t Size() const { return _decoders.size(); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : _decoders)
            names.push_back(entry.first);
        return names;
    }

    // Decodes one object. JSON null gives nullptr. Throws CodecError for an object with an unknown
    // name, for a missing or non-text "$type" where one is required (or no default is set), and
    // for a value that is no object; the decoder's own errors pass through.
    std::unique_ptr<Base> Decode(const Json& json, TypeNameRequired required = TypeNameRequired::Yes) const
    {
        if (json.is_null())
            return nullptr;
        if (!json.is_object())
            throw CodecError(fmt::format("expected an object with \"{}\", got {}", TYPE_KEY, json.type_name()));
        auto it = json.find(TYPE_KEY);
        if (it == json.end() || it->is_null()) {
            if (required == TypeNameRequired::No && _default)
                return _default(json);
            throw CodecError(fmt::format("object without \"{}\"", TYPE_KEY));
        }
        if (!it->is_string())
            throw CodecError(fmt::format("\"{}\" is not a text", TYPE_KEY));
        const auto& name = it->template get_ref<const std::string&>();
        auto decoder = _decoders.find(name);
        if (decoder == _decoders.end()) {
            std::string shown = name.size() > MAX_NAME_IN_MESSAGE ? name.substr(0, MAX_NAME_IN_MESSAGE) + "..." : name;
            throw CodecError(fmt::format("unknown \"{}\" \"{}\"", TYPE_KEY, shown));
        }
        return decoder->second(json);
    }

    // Decodes every element of a JSON array, in order (null elements give nullptr).
    std::vector<std::unique_ptr<Base>> DecodeArray(const Json& json,
        TypeNameRequired required = TypeNameRequired::Yes) const
    {
        if (!json.is_array())
            throw CodecError(fmt::format("expected an array, got {}", json.type_name()));
        std::vector<std::unique_ptr<Base>> out;
        out.reserve(json.size());
        for (const auto& element : json)
            out.push_back(Decode(element, required));
        return out;
    }

private:
    std::map<std::string, Decoder, std::less<>> _decoders;
    Decoder _default;
};

} // namespace engine
