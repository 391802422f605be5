#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "models/ChangeEventSource.h"

namespace vorlApp::models {

// The text table of the player's language (answer member "i18n"): every text the player sees is
// looked up here by key. A text may hold named placeholders, the name between two "&&" marks
// ("Level &&level&& of &&max&&"), filled from a flat list of name/value pairs. The last table is
// kept in a file of the folder "data" between runs.
class Localization : public ChangeEventSource<Localization> {
public:
    // One entry of an argument list: a name (a text) or a value (a text, number or truth value).
    // An entry made from nullptr is an absent value.
    class Arg {
    public:
        Arg(std::nullptr_t) {}
        Arg(const char* text) : _value(std::string(text ? text : "")) { _absent = text == nullptr; }
        Arg(std::string_view text) : _value(std::string(text)) {}
        Arg(const std::string& text) : _value(text) {}
        Arg(bool value) : _value(value) {}
        template<class I>
            requires(std::is_integral_v<I> && !std::is_same_v<I, bool>)
        Arg(I value)
        {
            if constexpr (std::is_signed_v<I>)
                _value = static_cast<long long>(value);
            else
                _value = static_cast<unsigned long long>(value);
        }
        Arg(double value) : _value(value) {}

        bool IsAbsent() const { return _absent || std::holds_alternative<std::monostate>(_value); }
        bool IsText() const { return !_absent && std::holds_alternative<std::string>(_value); }
        // Texts as they are, integers in decimal, other numbers as the current culture writes
        // them, truth values "True" and "False".
        std::string ToText() const;
        // The entry as a JSON value text, for the log.
        std::string ToJson() const;

    private:
        std::variant<std::monostate, std::string, long long, unsigned long long, double, bool> _value;
        bool _absent = false;
    };

    using Texts = engine::OrderedMap<std::string, std::string>;

    // Every file of earlier tables, whatever language or client version wrote it.
    static constexpr const char* FILE_PATTERN = "i18n*.data";

    Localization() = default;
    explicit Localization(Texts texts, int version = -1) : texts(std::move(texts)) { this->version = version; }

    // The texts of one language by key, in the order the server sent them.
    Texts texts;

    Models::Types type() const override { return Models::Types::i18n; }

    // Lookups in the hub's current table; while there is none, every key is missing.
    static std::optional<std::string> TryGet(std::string_view key);
    // The text, or "#" followed by the key when the table lacks it.
    static std::string Get(std::string_view key);
    // The text with its placeholders filled from name/value pairs; nothing when the table lacks
    // the key; "#ERROR#" followed by the key (and an error log line) when the list is malformed:
    // an odd number of entries, a name that is no text, or an absent value. Each pair replaces
    // every occurrence of its placeholder, also in what earlier pairs put in.
    static std::optional<std::string> TryGet(std::string_view key, std::initializer_list<Arg> args);
    static std::string Get(std::string_view key, std::initializer_list<Arg> args);

    // "i18n_" + the two-letter language of the application's culture + "-" + the client version +
    // ".data".
    static std::string FileName();
    // The table of the current language's file, or an empty one (version -1) when there is no
    // readable file, for example after a change of language.
    static std::shared_ptr<Localization> TryReadFromFile();
    // Replaces every text table file, of any language, with this table; returns whether it was
    // written.
    bool SaveToFile() const;
};

// Lenient, like every snapshot: a value that is no object, or a broken "version", gives version -1
// with a warning; "texts" that is no object is read as empty, and a text that is no JSON text is
// left out, both with a warning.
void from_json(const engine::Json& json, Localization& model);
// from_json straight from the text (engine/codec/JsonFromTokens.h), for the large answers; false
// only at a fault of the text, after which the model is to be thrown away.
bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Localization& model);
// The table as JSON with the model bit as "type", as the cache file holds it.
void to_json(engine::Json& json, const Localization& model);

} // namespace vorlApp::models
