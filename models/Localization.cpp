#include "models/Localization.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/Debug.h"
#include "engine/codec/Json.h"
#include "engine/platform/Culture.h"
#include "models/SnapshotJson.h"

namespace vorlApp::models {
namespace {

std::shared_ptr<const Localization>& OverrideSlot()
{
    static std::shared_ptr<const Localization> current;
    return current;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size(); // what was just inserted is not searched again by this pair
    }
}

} // namespace

std::string Localization::Arg::ToText() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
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

std::shared_ptr<const Localization> Localization::Current()
{
    if (auto table = OverrideSlot())
        return table;
    if (auto table = instance())
        return table;
    static const std::shared_ptr<const Localization> empty = std::make_shared<const Localization>();
    return empty;
}

void Localization::SetCurrent(std::shared_ptr<const Localization> table)
{
    OverrideSlot() = std::move(table);
}

void from_json(const nlohmann::ordered_json& json, Localization& model)
{
    model.texts.clear();
    model.version = ReadSnapshotVersion(json, "i18n");
    if (model.version == -1)
        return;
    auto texts = json.find("texts");
    if (texts == json.end() || !texts->is_object())
        return;
    for (auto it = texts->begin(); it != texts->end(); ++it)
        if (it->is_string())
            model.texts.insert_or_assign(it.key(), it->get<std::string>());
}

std::optional<std::string> Localization::TryGet(std::string_view key) const
{
    auto it = texts.find(key);
    if (it == texts.end())
        return std::nullopt;
    return it->second;
}

std::string Localization::Get(std::string_view key) const
{
    return TryGet(key).value_or(fmt::format("#{}", key));
}

std::optional<std::string> Localization::TryGet(std::string_view key, std::initializer_list<Arg> args) const
{
    auto it = texts.find(key);
    if (it == texts.end())
        return std::nullopt;

    bool malformed = args.size() % 2 != 0;
    std::string text = it->second;
    for (auto arg = args.begin(); !malformed && arg != args.end(); arg += 2) {
        const Arg& name = arg[0];
        const Arg& value = arg[1];
        if (!name.IsText() || value.IsAbsent()) {
            malformed = true;
            break;
        }
        ReplaceAll(text, "&&" + name.ToText() + "&&", value.ToText());
    }
    if (!malformed)
        return text;

    std::string list = "[";
    for (const Arg& arg : args) {
        if (list.size() > 1)
            list += ",";
        list += arg.ToJson();
    }
    list += "]";
    core::Debug::LogError(fmt::format("Get({}) w/ invalid args = {}", key, list));
    return fmt::format("#ERROR#{}", key);
}

std::string Localization::Get(std::string_view key, std::initializer_list<Arg> args) const
{
    return TryGet(key, args).value_or(fmt::format("#{}", key));
}

} // namespace vorlApp::models
