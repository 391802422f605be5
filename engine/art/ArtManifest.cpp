/*
 * Turns the JSON art manifest into entries that are looked up by name. Parse has an EntryReader
 * check each sprite, then files the result under its exact name or, when the name holds a
 * placeholder, as a family cut into its fixed parts. A sprite that breaks a rule throws, and Parse
 * catches that inside its loop, so the others still load. The families are sorted once at the end
 * of Parse, and Find relies on that order when it returns the first family that matches.
 */
#include "engine/art/ArtManifest.h"

#include "engine/codec/Json.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view NUMBER = "{n}";

// Reads one sprite and throws at the first thing it cannot accept. It keeps a reference to the
// colours rather than a copy, so they must outlive the reader; Parse uses each reader within a
// single statement.
class EntryReader {
public:
    EntryReader(const Json& colors, std::string name) : _colors(colors), _name(std::move(name)) {}

    ArtEntry Read(const Json& value)
    {
        if (!value.is_object())
            Fail("is not an object");
        ArtEntry entry;
        // Missing members keep the defaults of ArtEntry. An unknown member is an error, so that a
        // misspelt key is reported instead of silently ignored.
        for (const auto& [key, member] : value.items()) {
            if (key == "size") {
                const auto size = Numbers(member, 2, "size");
                // Fractions are cut off before the clamp: 64.9 gives 64, 0 gives 1 and 2000 gives
                // 1024.
                entry.width = std::clamp(static_cast<int>(size[0]), 1, 1024);
                entry.height = std::clamp(static_cast<int>(size[1]), 1, 1024);
            } else if (key == "slice") {
                // A single number sets the same border on all four sides.
                if (member.is_number()) {
                    const float s = member.get<float>();
                    entry.slice = {s, s, s, s};
                } else {
                    const auto s = Numbers(member, 4, "slice");
                    entry.slice = {s[0], s[1], s[2], s[3]};
                }
            } else if (key == "pivot") {
                const auto p = Numbers(member, 2, "pivot");
                entry.pivot = {p[0], p[1]};
            } else if (key == "badge") {
                entry.badge = String(member, "badge");
            } else if (key == "badgeColor") {
                entry.badgeColor = ColorValue(member);
            } else if (key == "layers") {
                if (!member.is_array())
                    Fail("layers is not a list");
                for (const auto& layer : member)
                    entry.layers.push_back(Layer(layer));
            } else {
                Fail("has an unknown member \"" + key + "\"");
            }
        }
        return entry;
    }

private:
    // Marked noreturn because DirectionValue ends in this call without returning a value.
    [[noreturn]] void Fail(const std::string& what) const { throw std::runtime_error("art manifest: '" + _name + "' " + what); }

    // The exact count is checked here, so callers index the result without testing its size.
    std::vector<float> Numbers(const Json& value, std::size_t count, std::string_view what) const
    {
        if (!value.is_array() || value.size() != count)
            Fail(std::string(what) + " needs " + std::to_string(count) + " numbers");
        std::vector<float> out;
        for (const auto& v : value) {
            if (!v.is_number())
                Fail(std::string(what) + " needs numbers");
            out.push_back(v.get<float>());
        }
        return out;
    }

    float Number(const Json& value, std::string_view what) const
    {
        if (!value.is_number())
            Fail(std::string(what) + " is not a number");
        return value.get<float>();
    }

    std::string String(const Json& value, std::string_view what) const
    {
        if (!value.is_string())
            Fail(std::string(what) + " is not a text");
        return value.get<std::string>();
    }

    // A single text counts as a list of one. An empty list is refused because a family member
    // picks its entry by number, wrapping round, and there would be nothing to pick.
    std::vector<std::string> Strings(const Json& value, std::string_view what) const
    {
        std::vector<std::string> out;
        if (value.is_array()) {
            for (const auto& v : value)
                out.push_back(String(v, what));
        } else {
            out.push_back(String(value, what));
        }
        if (out.empty())
            Fail(std::string(what) + " is an empty list");
        return out;
    }

    Color32 ColorValue(const Json& value) const
    {
        std::string text = String(value, "a colour");
        // The palette is consulted once, so a palette entry holding the name of another entry is
        // not followed. Text that is not in the palette is parsed as a colour itself.
        if (auto named = _colors.find(text); _colors.is_object() && named != _colors.end() && named->is_string())
            text = named->get<std::string>();
        auto color = Color::ParseHtmlString(text);
        if (!color)
            Fail("has the unreadable colour \"" + text + "\"");
        return Color32::From(*color);
    }

    std::vector<Color32> Colors(const Json& value) const
    {
        std::vector<Color32> out;
        if (value.is_array()) {
            for (const auto& v : value)
                out.push_back(ColorValue(v));
        } else {
            out.push_back(ColorValue(value));
        }
        if (out.empty())
            Fail("has an empty list of colours");
        return out;
    }

    Direction DirectionValue(const Json& value) const
    {
        const std::string text = String(value, "direction");
        if (text == "left")
            return Direction::Left;
        if (text == "right")
            return Direction::Right;
        if (text == "up")
            return Direction::Up;
        if (text == "down")
            return Direction::Down;
        Fail("has the unknown direction \"" + text + "\"");
    }

    ArtShape Shape(const Json& value) const
    {
        // ArtShape::None has no name here: a layer has no shape only by leaving the member out.
        static const std::map<std::string, ArtShape, std::less<>> shapes = {
            {"rect", ArtShape::Rect},       {"roundRect", ArtShape::RoundRect}, {"pill", ArtShape::Pill},
            {"circle", ArtShape::Circle},   {"diamond", ArtShape::Diamond},     {"triangle", ArtShape::Triangle},
            {"arrow", ArtShape::Arrow},     {"star", ArtShape::Star},           {"check", ArtShape::Check},
            {"cross", ArtShape::Cross},     {"plus", ArtShape::Plus},           {"minus", ArtShape::Minus},
        };
        const std::string text = String(value, "shape");
        auto it = shapes.find(text);
        if (it == shapes.end())
            Fail("has the unknown shape \"" + text + "\"");
        return it->second;
    }

    ArtLayer Layer(const Json& value) const
    {
        if (!value.is_object())
            Fail("has a layer that is not an object");
        ArtLayer layer;
        for (const auto& [key, member] : value.items()) {
            if (key == "shape") {
                layer.shape = Shape(member);
            } else if (key == "direction") {
                layer.direction = DirectionValue(member);
            } else if (key == "points") {
                // Cut to a whole number, then held between 3 and 24, so 2 becomes 3 and 30 becomes
                // 24.
                layer.points = std::clamp(static_cast<int>(Number(member, "points")), 3, 24);
            } else if (key == "radius") {
                layer.radius = Number(member, "radius");
            } else if (key == "box") {
                const auto b = Numbers(member, 4, "box");
                layer.box = {b[0], b[1], b[2], b[3]};
            } else if (key == "inset") {
                const float inset = Number(member, "inset");
                // An inset is shorthand for a centred box: 0.1 gives {0.1, 0.1, 0.8, 0.8}. It
                // writes the same field as "box", so in a layer with both, the member visited last
                // wins.
                layer.box = {inset, inset, 1 - 2 * inset, 1 - 2 * inset};
            } else if (key == "fill") {
                layer.fill = Colors(member);
            } else if (key == "stroke") {
                layer.stroke = Colors(member);
            } else if (key == "strokeWidth") {
                layer.strokeWidth = Number(member, "strokeWidth");
            } else if (key == "glyph") {
                layer.glyph = Strings(member, "glyph");
            } else if (key == "text") {
                layer.text = Strings(member, "text");
            } else if (key == "color") {
                layer.color = Colors(member);
            } else if (key == "opacity") {
                layer.opacity = std::clamp(Number(member, "opacity"), 0.0f, 1.0f);
            } else {
                Fail("has a layer with the unknown member \"" + key + "\"");
            }
        }
        // These checks wait until the loop is done, because a layer's members may come in any
        // order.
        if (layer.shape == ArtShape::None && layer.glyph.empty() && layer.text.empty())
            Fail("has a layer with neither shape, glyph nor text");
        // This rule is for shapes only; a glyph or text may go without a colour.
        if (layer.shape != ArtShape::None && layer.fill.empty() && layer.stroke.empty())
            Fail("has a shape with neither fill nor stroke");
        return layer;
    }

    const Json& _colors;
    std::string _name;
};

// The fixed parts of a pattern around its "{n}"s: one more than there are numbers.
std::vector<std::string> Literals(std::string_view pattern)
{
    // "unit_{n}_{n}" is cut into "unit_", "_" and an empty last part.
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (auto at = pattern.find(NUMBER); at != std::string_view::npos; at = pattern.find(NUMBER, from)) {
        parts.emplace_back(pattern.substr(from, at - from));
        from = at + NUMBER.size();
    }
    // The tail is added even when it is empty, so that Match can insist that the name ends there.
    parts.emplace_back(pattern.substr(from));
    return parts;
}

// Matches name against the fixed parts with a run of digits between each two.
bool Match(const std::vector<std::string>& literals, std::string_view name, std::vector<long long>& numbers)
{
    // A failed match can leave the numbers read so far, so they mean something only when the
    // result is true.
    numbers.clear();
    if (!name.starts_with(literals.front()))
        return false;
    std::size_t at = literals.front().size();
    // With the parts "unit_", "_" and "", the name "unit_3_12" reads 3 after "unit_", passes "_",
    // reads 12 and ends on the empty tail, which leaves 3 and 12 in numbers.
    for (std::size_t k = 1; k < literals.size(); ++k) {
        const std::size_t start = at;
        // Eighteen digits fit a long long whatever they are, so the conversion below cannot
        // overflow. A nineteenth digit is left to be compared with the next fixed part.
        while (at < name.size() && name[at] >= '0' && name[at] <= '9' && at - start < 18)
            ++at;
        // A placeholder needs at least one digit: "unit__3" does not match "unit_{n}_{n}".
        if (at == start)
            return false;
        long long value = 0;
        std::from_chars(name.data() + start, name.data() + at, value);
        numbers.push_back(value);
        const std::string& literal = literals[k];
        // The last part must equal the whole rest of the name, while a middle part only has to
        // come next.
        if (k + 1 == literals.size()) {
            if (name.substr(at) != literal)
                return false;
        } else {
            if (literal.empty() || name.substr(at, literal.size()) != literal)
                return false;
            at += literal.size();
        }
    }
    return true;
}

// Ranks a family for the sort in Parse; placeholders count for nothing, so "unit_{n}_{n}" scores
// 6.
std::size_t FixedLength(const std::vector<std::string>& literals)
{
    std::size_t n = 0;
    for (const auto& l : literals)
        n += l.size();
    return n;
}

} // namespace

// Gives an empty manifest when the text is unreadable or has no sprites object. New problems are
// appended to the list, and those already in it stay.
ArtManifest ArtManifest::Parse(std::string_view json, std::vector<std::string>& problems)
{
    ArtManifest manifest;
    auto document = ParseJson(json);
    if (!document) {
        problems.push_back("art manifest: unreadable: " + document.Error());
        return manifest;
    }
    // Used when the manifest has no colours. It is a named local because EntryReader refers to it
    // while reading.
    const Json none = Json::object();
    const Json& root = *document;
    const Json* colors = json_detail::Member(root, "colors");
    const Json* sprites = json_detail::Member(root, "sprites");
    if (!sprites || !sprites->is_object()) {
        problems.push_back("art manifest: no \"sprites\" object");
        return manifest;
    }
    for (const auto& [name, value] : sprites->items()) {
        try {
            ArtEntry entry = EntryReader(colors ? *colors : none, name).Read(value);
            if (name.find(NUMBER) == std::string::npos) {
                manifest._exact.emplace(name, std::move(entry));
                continue;
            }
            auto literals = Literals(name);
            // Only the middle parts are checked. With nothing between two placeholders, "12" and
            // "3" could not be told from "1" and "23" in "123". An empty first or last part is
            // fine, as in "{n}_{n}".
            for (std::size_t k = 1; k + 1 < literals.size(); ++k) {
                if (literals[k].empty())
                    throw std::runtime_error("art manifest: '" + name + "' has two numbers with nothing between them");
            }
            manifest._families.push_back({name, std::move(literals), std::move(entry)});
        } catch (const std::exception& e) {
            problems.emplace_back(e.what());
        }
    }
    // Most fixed characters first, so that the first match is the most specific one.
    std::stable_sort(manifest._families.begin(), manifest._families.end(),
                     [](const Family& a, const Family& b) { return FixedLength(a.literals) > FixedLength(b.literals); });
    return manifest;
}

// The pointer leads into this manifest, so it is good only while the manifest lives and is not
// changed. An exact hit leaves numbers empty.
const ArtEntry* ArtManifest::Find(std::string_view name, std::vector<long long>& numbers) const
{
    numbers.clear();
    if (auto it = _exact.find(name); it != _exact.end())
        return &it->second;
    // The sort in Parse is stable, so of two families with equally many fixed characters the one
    // read first wins.
    for (const Family& family : _families) {
        if (Match(family.literals, name, numbers))
            return &family.entry;
    }
    // A family that failed part of the way may have left numbers behind.
    numbers.clear();
    return nullptr;
}

// A family is listed by its pattern, which Find does not match, since a placeholder stands for
// digits.
std::vector<std::string> ArtManifest::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : _exact)
        names.push_back(name);
    for (const Family& family : _families)
        names.push_back(family.pattern);
    return names;
}

} // namespace engine
