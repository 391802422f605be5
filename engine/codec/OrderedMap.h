#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/codec/CodecError.h"
#include "engine/codec/Json.h"

namespace engine {

// A map that keeps its entries in the order they were first inserted: the order in which the
// server sent a JSON object's members, on which several results depend. Lookups go through a
// sorted index. Keys are texts or integers; integer keys travel in JSON as decimal texts.
template<class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& [key, value] : entries)
            InsertOrAssign(key, value);
    }

    // A key that is there keeps its place and takes the new value; a new key goes to the end.
    V& InsertOrAssign(K key, V value)
    {
        auto found = _index.find(key);
        if (found != _index.end())
            return _entries[found->second].second = std::move(value);
        _index.emplace(key, _entries.size());
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    // The value of the key, or nullptr. Text keys may be looked up by std::string_view.
    template<class Q>
    const V* Find(const Q& key) const
    {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    template<class Q>
    V* Find(const Q& key)
    {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    template<class Q>
    bool Contains(const Q& key) const
    {
        return _index.find(key) != _index.end();
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    // Values may change in place; keys may not (the index would no longer find them).
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::map<K, std::size_t, std::less<>> _index;
};

namespace ordered_map_detail {
template<class K>
std::optional<K> KeyFromText(const std::string& text)
{
    if constexpr (std::is_same_v<K, std::string>)
        return text;
    else
        return ParseIntegerKey<K>(text);
}

template<class K>
std::string KeyToText(const K& key)
{
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::to_string(key);
}
} // namespace ordered_map_detail

// Reads a JSON object into `target` in member order, leniently: a member whose key is no integer
// (for integer keys) or whose value does not convert is left out. Returns the number left out;
// a value that is no object leaves `target` empty and counts as one.
template<class K, class V>
std::size_t ReadOrderedMap(const Json& object, OrderedMap<K, V>& target)
{
    target = {};
    if (!object.is_object())
        return 1;
    std::size_t skipped = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        auto key = ordered_map_detail::KeyFromText<K>(it.key());
        V value{};
        if (key && json_detail::TryGet(it.value(), value))
            target.InsertOrAssign(std::move(*key), std::move(value));
        else
            ++skipped;
    }
    return skipped;
}

// nlohmann's extension points, so that maps nest in other values. Reading is lenient as above,
// except that a value that is no object does not convert.
template<class K, class V>
void from_json(const Json& json, OrderedMap<K, V>& map)
{
    if (!json.is_object())
        throw CodecError("a map must be a JSON object");
    ReadOrderedMap(json, map);
}

// The keys are distinct, and so are integer keys in decimal text, so the members are appended
// without the library's search through all the earlier ones.
template<class K, class V>
void to_json(Json& json, const OrderedMap<K, V>& map)
{
    Json::object_t members;
    members.reserve(map.size());
    for (const auto& [key, value] : map)
        members.emplace_back(ordered_map_detail::KeyToText(key), value);
    json = std::move(members);
}

} // namespace engine
