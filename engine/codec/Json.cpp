#include "engine/codec/Json.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace {

// Objects up to this size are checked for repeated keys pair by pair; that covers nearly every
// object the server sends and needs no allocation.
constexpr std::size_t PAIRWISE_KEY_CHECK_LIMIT = 16;

// As the library does: a key stays where it first appeared and holds its last value.
void MergeRepeatedKeys(Json::object_t& members)
{
    std::map<std::string_view, Json*> last; // null once moved to the key's first place
    for (auto& member : members)
        last[member.first] = &member.second;
    Json::object_t merged;
    merged.reserve(last.size());
    for (const auto& member : members) {
        Json*& source = last.find(member.first)->second;
        if (!source)
            continue;
        merged.emplace_back(member.first, std::move(*source));
        source = nullptr;
    }
    members = std::move(merged);
}

// Builds the same value as nlohmann's own parser into engine::Json, but appends every member to
// its object. The library inserts through ordered_map, which compares each new key with all the
// earlier ones and so takes quadratic time on the catalogue's large tables. Repeated keys are
// found once an object is complete and merged the way the library merges them.
class OrderedJsonBuilder {
public:
    explicit OrderedJsonBuilder(Json& root) : _root(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
    bool number_float(Json::number_float_t value, const std::string& /*text*/) { return Add(value); }
    bool string(std::string& value) { return Add(value); }
    bool binary(Json::binary_t& value) { return Add(std::move(value)); }

    bool start_object(std::size_t /*size*/) { return Open(Json::value_t::object); }
    bool start_array(std::size_t /*size*/) { return Open(Json::value_t::array); }

    bool key(std::string& key)
    {
        auto& members = _open.back()->get_ref<Json::object_t&>();
        if (members.size() == members.capacity())
            Grow(members);
        _member = &members.emplace_back(key, nullptr).second;
        return true;
    }

    bool end_object()
    {
        auto& members = _open.back()->get_ref<Json::object_t&>();
        if (HasRepeatedKeys(members))
            MergeRepeatedKeys(members);
        _open.pop_back();
        return true;
    }

    bool end_array()
    {
        _open.pop_back();
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const nlohmann::json::exception& error)
    {
        _error = DescribeJsonError(error);
        return false;
    }

    const std::string& Error() const { return _error; }

private:
    // NOTE: the returned pointer stays valid only while nothing is added to the value's parent,
    // which holds because a container is closed before its next sibling starts.
    template<class V>
    Json* Place(V&& value)
    {
        if (_open.empty())
            return &(_root = Json(std::forward<V>(value)));
        Json& parent = *_open.back();
        if (parent.is_array())
            return &parent.get_ref<Json::array_t&>().emplace_back(std::forward<V>(value));
        return &(*_member = Json(std::forward<V>(value)));
    }

    template<class V>
    bool Add(V&& value)
    {
        Place(std::forward<V>(value));
        return true;
    }

    bool Open(Json::value_t kind)
    {
        if (_open.size() >= MAX_JSON_DEPTH) {
            _error = fmt::format("json nested deeper than {} levels", MAX_JSON_DEPTH);
            return false;
        }
        _open.push_back(Place(kind));
        return true;
    }

    // NOTE: a member's key is const, so its pair cannot move, and a growing vector would copy
    // every member, whole values and all. This moves the values and copies only the keys.
    static void Grow(Json::object_t& members)
    {
        Json::object_t larger;
        larger.reserve(std::max<std::size_t>(4, 2 * members.size()));
        for (auto& member : members)
            larger.emplace_back(member.first, std::move(member.second));
        members.swap(larger);
    }

    bool HasRepeatedKeys(const Json::object_t& members)
    {
        if (members.size() <= PAIRWISE_KEY_CHECK_LIMIT) {
            for (auto it = members.begin(); it != members.end(); ++it)
                for (auto other = members.begin(); other != it; ++other)
                    if (other->first == it->first)
                        return true;
            return false;
        }
        _keys.clear();
        for (const auto& member : members)
            _keys.emplace_back(member.first);
        std::sort(_keys.begin(), _keys.end());
        return std::adjacent_find(_keys.begin(), _keys.end()) != _keys.end();
    }

    Json& _root;
    std::vector<Json*> _open;
    Json* _member = nullptr;
    std::vector<std::string_view> _keys;
    std::string _error;
};


// Values nested deeper than this are left to the library's parse, which holds the rules for them.
constexpr std::size_t FAST_DEPTH_LIMIT = 64;

// Whether two members of an object share a key. Small objects compare pairwise; larger ones go
// through a hash table of the keys kept between calls.
class RepeatedKeyCheck {
public:
    bool Any(const Json::object_t& object)
    {
        // NOTE: by index through the vector's iterator: the map's own operator[] searches by key.
        const auto members = object.begin();
        const std::size_t count = object.size();
        if (count <= PAIRWISE_KEY_CHECK_LIMIT) {
            for (std::size_t i = 1; i < count; ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (members[j].first == members[i].first)
                        return true;
            return false;
        }
        std::size_t slots = 32;
        while (slots < 2 * count)
            slots *= 2;
        _slots.assign(slots, EMPTY);
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& key = members[i].first;
            for (std::size_t slot = Hash(key) & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
                if (_slots[slot] == EMPTY) {
                    _slots[slot] = std::uint32_t(i);
                    break;
                }
                if (members[_slots[slot]].first == key)
                    return true;
            }
        }
        return false;
    }

private:
    static constexpr std::uint32_t EMPTY = 0xFFFFFFFF;

    static std::size_t Hash(std::string_view key)
    {
        std::uint64_t hash = 0xcbf29ce484222325ull;
        for (unsigned char c : key)
            hash = (hash ^ c) * 0x100000001b3ull;
        return std::size_t(hash ^ (hash >> 29));
    }

    std::vector<std::uint32_t> _slots;
};

Expected<Json> ParseWithLibrary(std::string_view text)
{
    Json root;
    OrderedJsonBuilder builder(root);
    if (!Json::sax_parse(text, &builder))
        return Unexpected(builder.Error());
    return root;
}

} // namespace

std::string Dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// The length of the well-formed UTF-8 sequence starting at `at`, or 0 when it is not one
// (overlong forms, surrogates and values above U+10FFFF are not).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (text.size() - at < length)
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

} // namespace

void AppendJsonString(std::string& out, std::string_view text)
{
    const std::size_t start = out.size();
    out.reserve(start + text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                // The library's replacement of bad bytes has its own rules; it writes this text.
                out.resize(start);
                out += Dump(Json(std::string(text)));
                return;
            }
            out.append(text.data() + i, length);
            i += length;
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                static constexpr char HEX[] = "0123456789abcdef";
                out += "\\u00";
                out += HEX[c >> 4];
                out += HEX[c & 0xF];
            } else
                out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

std::string DescribeJsonError(const nlohmann::json::exception& error)
{
    const char* kind = "error";
    if (dynamic_cast<const nlohmann::json::parse_error*>(&error))
        kind = "parse_error";
    else if (dynamic_cast<const nlohmann::json::type_error*>(&error))
        kind = "type_error";
    else if (dynamic_cast<const nlohmann::json::out_of_range*>(&error))
        kind = "out_of_range";
    else if (dynamic_cast<const nlohmann::json::invalid_iterator*>(&error))
        kind = "invalid_iterator";
    else if (dynamic_cast<const nlohmann::json::other_error*>(&error))
        kind = "other_error";
    if (auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&error))
        return fmt::format("json {}.{} at byte {}", kind, error.id, parse->byte);
    return fmt::format("json {}.{}", kind, error.id);
}

// The values of the open containers wait on one stack and become their container, moved, when it
// closes, so every member and element is placed once. A value nested deeper than
// FAST_DEPTH_LIMIT is read to its end and then parsed again by the library.
std::optional<Json> ReadJsonValue(JsonTokenReader& reader, JsonTokenReader::Token first)
{
    using Token = JsonTokenReader::Token;
    struct Open {
        std::size_t values;
        std::size_t keys;
    };
    switch (first) {
    case Token::String:
        return Json(std::string(reader.Text()));
    case Token::Integer:
        return Json(reader.Integer());
    case Token::Unsigned:
        return Json(reader.Unsigned());
    case Token::Float:
        return Json(reader.Float());
    case Token::True:
        return Json(true);
    case Token::False:
        return Json(false);
    case Token::Null:
        return Json(nullptr);
    case Token::BeginObject:
    case Token::BeginArray:
        break;
    default:
        return std::nullopt;
    }
    const std::size_t start = reader.TokenStart();
    // The stacks are kept per thread, so that their room stays from one value to the next (up to
    // KEPT_ROOM entries: what a large text needed is given back); a value read while another one
    // is (which nothing does so far) gets stacks of its own.
    constexpr std::size_t KEPT_ROOM = 1024;
    struct Stacks {
        std::vector<Open> open;
        std::vector<Json> values;
        std::vector<std::string> keys;
        RepeatedKeyCheck repeated;
        bool inUse = false;
    };
    thread_local Stacks kept;
    std::optional<Stacks> own;
    Stacks& stacks = kept.inUse ? own.emplace() : kept;
    stacks.inUse = true;
    struct Release {
        Stacks& stacks;
        ~Release()
        {
            stacks.open.clear();
            stacks.values.clear();
            stacks.keys.clear();
            if (stacks.values.capacity() > KEPT_ROOM || stacks.keys.capacity() > KEPT_ROOM) {
                stacks.values = {};
                stacks.keys = {};
            }
            stacks.inUse = false;
        }
    } release{stacks};
    auto& open = stacks.open;
    auto& values = stacks.values;
    auto& keys = stacks.keys;
    auto& repeated = stacks.repeated;
    for (Token token = first;; token = reader.Next()) {
        switch (token) {
        case Token::BeginObject:
        case Token::BeginArray:
            if (open.size() == FAST_DEPTH_LIMIT) {
                const std::size_t outside = reader.Depth() - open.size() - 1;
                while (reader.Depth() > outside)
                    if (!reader.SkipRest())
                        return std::nullopt;
                auto parsed = ParseWithLibrary(reader.Input().substr(start, reader.TokenEnd() - start));
                return parsed ? std::optional<Json>(std::move(*parsed)) : std::nullopt;
            }
            open.push_back({values.size(), keys.size()});
            continue;
        case Token::EndObject: {
            const Open object = open.back();
            open.pop_back();
            Json::object_t members;
            members.reserve(values.size() - object.values);
            for (std::size_t i = object.values, k = object.keys; i < values.size(); ++i, ++k)
                members.emplace_back(std::move(keys[k]), std::move(values[i]));
            if (repeated.Any(members))
                MergeRepeatedKeys(members);
            values.resize(object.values);
            keys.resize(object.keys);
            values.emplace_back(std::move(members));
            break;
        }
        case Token::EndArray: {
            const std::size_t from = open.back().values;
            open.pop_back();
            Json::array_t elements(std::make_move_iterator(values.begin() + std::ptrdiff_t(from)),
                std::make_move_iterator(values.end()));
            values.resize(from);
            values.emplace_back(std::move(elements));
            break;
        }
        case Token::Key:
            keys.emplace_back(reader.Text());
            continue;
        case Token::String:
            values.emplace_back(std::string(reader.Text()));
            break;
        case Token::Integer:
            values.emplace_back(reader.Integer());
            break;
        case Token::Unsigned:
            values.emplace_back(reader.Unsigned());
            break;
        case Token::Float:
            values.emplace_back(reader.Float());
            break;
        case Token::True:
            values.emplace_back(true);
            break;
        case Token::False:
            values.emplace_back(false);
            break;
        case Token::Null:
            values.emplace_back(nullptr);
            break;
        case Token::End:
        case Token::Error:
            return std::nullopt;
        }
        if (open.empty())
            return std::move(values.back());
    }
}

std::optional<Json> ParseReadValue(const JsonTokenReader& reader, std::size_t start)
{
    auto parsed = ParseJson(reader.Input().substr(start, reader.TokenEnd() - start));
    return parsed ? std::optional<Json>(std::move(*parsed)) : std::nullopt;
}

Expected<Json> ParseJson(std::string_view text)
{
    JsonTokenReader reader(text);
    if (auto value = ReadJsonValue(reader, reader.Next()); value && reader.Next() == JsonTokenReader::Token::End)
        return std::move(*value);
    // A fault, or a text for the rare rules: the library's parse names the fault as it always has.
    return ParseWithLibrary(text);
}

} // namespace engine
