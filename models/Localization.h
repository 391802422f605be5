#pragma once

#include "models/ChangeEventSource.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vorlApp::models {

// The text table of the player's language, as the server sends it: every text the player sees
// is looked up here by key. A text may hold named placeholders, the name between two "&&" marks
// ("Level &&level&& of &&max&&"), filled from a flat list of name/value pairs. It is the hub's
// model type "i18n" (answer member "i18n": {"version", "texts": {key: text}}).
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

    Localization() = default;
    explicit Localization(std::map<std::string, std::string, std::less<>> texts, int version = -1)
        : texts(std::move(texts))
    {
        this->version = version;
    }

    Models::Types type() const override { return Models::Types::i18n; }

    // The table in use: the one set with SetCurrent, else the hub's, else an empty table; never null.
    static std::shared_ptr<const Localization> Current();
    // Overrides the hub's table (null: the hub's again). For code that runs without the hub.
    static void SetCurrent(std::shared_ptr<const Localization> table);

    std::optional<std::string> TryGet(std::string_view key) const;
    // The text, or "#" followed by the key when the table lacks it.
    std::string Get(std::string_view key) const;
    // The text with its placeholders filled from name/value pairs; nothing when the table lacks
    // the key; "#ERROR#" followed by the key (and an error log line) when the list is malformed:
    // an odd number of entries, a name that is no text, or an absent value.
    std::optional<std::string> TryGet(std::string_view key, std::initializer_list<Arg> args) const;
    std::string Get(std::string_view key, std::initializer_list<Arg> args) const;

    std::map<std::string, std::string, std::less<>> texts;
};

// Lenient: a missing "version" leaves -1; "texts" members that are not texts are left out; a value
// that is no object, or a broken "version", gives a table of version -1, which the hub ignores.
void from_json(const nlohmann::ordered_json& json, Localization& model);

} // namespace vorlApp::models
