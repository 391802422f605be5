#include "engine/codec/Json.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine {

namespace {

// Objects up to this size are checked for repeated keys pair by pair; that covers nearly every
// object the server sends and needs no allocation.
constexpr std::size_t PAIRWISE_KEY_CHECK_LIMIT = 16;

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

    // As the library does: a key stays where it first appeared and holds its last value.
    static void MergeRepeatedKeys(Json::object_t& members)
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

    Json& _root;
    std::vector<Json*> _open;
    Json* _member = nullptr;
    std::vector<std::string_view> _keys;
    std::string _error;
};

} // namespace

std::string Dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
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

Expected<Json> ParseJson(std::string_view text)
{
    Json root;
    OrderedJsonBuilder builder(root);
    if (!Json::sax_parse(text, &builder))
        return Unexpected(builder.Error());
    return root;
}

} // namespace engine
