/*
 * Looks up and fills the player's texts, and moves the text table between JSON, the cache file and
 * memory. The static lookups share one helper that asks the hub for its current table, so callers
 * need no instance. A table comes in through from_json or, for large answers, from_tokens, which
 * falls back to from_json whenever the token pass alone could give a different result. The cache
 * file uses the same JSON form, under a name made from language and client version.
 */
#include "models/Localization.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "base/Debug.h"
#include "base/FileSerializer.h"
#include "base/PlayerCulture.h"
#include "base/Version.h"
#include "engine/codec/JsonFromTokens.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "models/SnapshotJson.h"

namespace vorlApp::models {
namespace {

// A damaged copy is read as none: the server's next one replaces it, since its version is higher.
constexpr std::string_view REBUILT = "it is rebuilt from the server's next copy";

constexpr std::string_view MODEL_NAME = "i18n";

// `from` must not be empty: an empty search text matches at each position and the loop would not
// end. The caller below passes at least the four "&" marks.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size(); // what was just inserted is not searched again by this pair
    }
}

// The text of the key in the hub's current table, filled from `args` unless they are none.
std::optional<std::string> Lookup(std::string_view key, const std::initializer_list<Localization::Arg>* args)
{
    // The table is held in a local for the whole call, because `found` points into its texts.
    auto table = Models::i18n();
    const std::string* found = table ? table->texts.Find(key) : nullptr;
    if (!found)
        return std::nullopt;
    if (!args)
        return *found;

    // The count is tested before the loop, which steps by two and reads arg[1]; an odd list would
    // be read past its end.
    bool malformed = args->size() % 2 != 0;
    std::string text = *found;
    for (auto arg = args->begin(); !malformed && arg != args->end(); arg += 2) {
        const Localization::Arg& name = arg[0];
        const Localization::Arg& value = arg[1];
        if (!name.IsText() || value.IsAbsent()) {
            malformed = true;
            break;
        }
        // Pairs work one after another on the same text: "Level &&level&& of &&max&&" with level 3
        // and max 10 becomes "Level 3 of &&max&&", then "Level 3 of 10". A placeholder without a
        // pair stays as it is.
        ReplaceAll(text, "&&" + name.ToText() + "&&", value.ToText());
    }
    if (!malformed)
        return text;

    // The whole list goes to the log, so the bad entry can be seen in its place: a name "level"
    // with an absent value is written ["level",null].
    std::string list = "[";
    for (const Localization::Arg& arg : *args) {
        if (list.size() > 1)
            list += ",";
        list += arg.ToJson();
    }
    list += "]";
    core::Debug::LogError(fmt::format("Get({}) w/ invalid args = {}", key, list));
    // This is a value, not nullopt, so TryGet returns it too and Get does not put its own "#" in
    // front.
    return fmt::format("#ERROR#{}", key);
}

} // namespace

std::string Localization::Arg::ToText() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // The bool branch has to stand before the last one, where std::to_string would write 1
            // or 0.
            if constexpr (std::is_same_v<V, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, double>)
                return engine::Culture::Current().FormatNumber(v, "G");
            else
                return std::to_string(v);
        },
        _value);
}

std::string Localization::Arg::ToJson() const
{
    // An entry made from a null char pointer holds an empty string beside its absent mark; without
    // this test it would be logged as an empty text.
    if (IsAbsent())
        return "null";
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return "null";
            else
                return engine::Dump(engine::Json(v));
        },
        _value);
}

std::optional<std::string> Localization::TryGet(std::string_view key)
{
    return Lookup(key, nullptr);
}

std::string Localization::Get(std::string_view key)
{
    // Only a missing key gets the "#" form; a text that is present but empty comes back empty.
    return Lookup(key, nullptr).value_or(fmt::format("#{}", key));
}

std::optional<std::string> Localization::TryGet(std::string_view key, std::initializer_list<Arg> args)
{
    return Lookup(key, &args);
}

std::string Localization::Get(std::string_view key, std::initializer_list<Arg> args)
{
    return Lookup(key, &args).value_or(fmt::format("#{}", key));
}

std::string Localization::FileName()
{
    // With language "de" and client version "1.2" the name is "i18n_de-1.2.data". A change of
    // either leads to another name, so the older table is no longer loaded.
    return fmt::format("i18n_{}-{}.data", core::PlayerCulture::Current().TwoLetterLanguage(), AppVersion());
}

// The result is not null even when loading fails, so callers can use it without a test.
std::shared_ptr<Localization> Localization::TryReadFromFile()
{
    if (auto loaded = core::FileSerializer<Localization>().Load(FileName(), REBUILT))
        return std::make_shared<Localization>(std::move(*loaded));
    return std::make_shared<Localization>();
}

bool Localization::SaveToFile() const
{
    return core::FileSerializer<Localization>().SaveOne(FileName(), FILE_PATTERN, *this);
}

void from_json(const engine::Json& json, Localization& model)
{
    // Starting from a fresh table keeps texts of an earlier reading from mixing with the new ones.
    model = Localization();
    model.version = ReadSnapshotVersion(json, MODEL_NAME);
    if (!json.is_object())
        return;
    auto texts = json.find("texts");
    // Missing or null "texts" counts as an empty table and, unlike a wrong type, gives no warning.
    if (texts == json.end() || texts->is_null())
        return;
    const std::size_t skipped = engine::ReadOrderedMap(*texts, model.texts);
    if (!texts->is_object())
        engine::Log::Warning(fmt::format("{}: \"texts\" is not an object; read as none", MODEL_NAME));
    else if (skipped > 0)
        engine::Log::Warning(
            fmt::format("{}: {} entries of \"texts\" are no text and are left out", MODEL_NAME, skipped));
}

bool from_tokens(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, Localization& model)
{
    using Token = engine::JsonTokenReader::Token;
    // Noted before any further token is read, so that the whole value can be parsed again from
    // here if a member repeats.
    const std::size_t start = reader.TokenStart();
    // Anything but an object, and an object that names a member twice (its last value counts),
    // is read as the parsed value.
    auto readParsed = [&](std::optional<engine::Json> parsed) {
        if (parsed)
            from_json(*parsed, model);
        return parsed.has_value();
    };
    if (first != Token::BeginObject)
        return readParsed(engine::ReadJsonValue(reader, first));
    model = Localization();
    // The version is gathered in a small object of its own, so that ReadSnapshotVersion can judge
    // it as it does a parsed answer; without the member the object stays empty.
    engine::Json version = engine::Json::object();
    bool textsSeen = false;
    // The warning waits here until the end: after a repeated member from_json reads everything
    // again and logs for itself, and a faulty text should log nothing from this pass.
    std::string said;
    for (Token token = reader.Next(); token != Token::EndObject; token = reader.Next()) {
        if (token != Token::Key)
            return false;
        // Both names are compared before Next() moves on to the value.
        const bool isVersion = reader.Text() == "version";
        const bool isTexts = reader.Text() == "texts";
        const Token value = reader.Next();
        bool repeated = false;
        if (isVersion) {
            repeated = version.contains("version");
            auto parsed = engine::ReadJsonValue(reader, value);
            if (!parsed)
                return false;
            version["version"] = std::move(*parsed);
        } else if (isTexts) {
            // The mark is set for a null value too, so null followed by a real "texts" also counts
            // as a repeat.
            repeated = std::exchange(textsSeen, true);
            if (value != Token::Null) {
                const std::size_t skipped = engine::ReadOrderedMapFromTokens(reader, value, model.texts);
                if (value != Token::BeginObject)
                    said = fmt::format("{}: \"texts\" is not an object; read as none", MODEL_NAME);
                else if (skipped > 0)
                    said = fmt::format("{}: {} entries of \"texts\" are no text and are left out", MODEL_NAME, skipped);
            }
        } else if (!reader.SkipValue(value)) {
            return false;
        }
        // The rest of the object is consumed first, then the value is parsed from its start;
        // from_json resets the model and so drops what this pass had filled in.
        if (repeated)
            return reader.SkipRest() && readParsed(engine::ParseReadValue(reader, start));
    }
    // The map reader gives back only a count, so the reader itself is asked about a fault before
    // the version is set and the warning logged.
    if (reader.Failed())
        return false;
    model.version = ReadSnapshotVersion(version, MODEL_NAME);
    if (!said.empty())
        engine::Log::Warning(said);
    return true;
}

void to_json(engine::Json& json, const Localization& model)
{
    json = engine::Json::object();
    json["version"] = model.version;
    // from_json does not read "type" back; only "version" and "texts" are restored.
    json["type"] = static_cast<int>(model.type());
    json["texts"] = model.texts;
}

} // namespace vorlApp::models
