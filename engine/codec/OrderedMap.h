#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/codec/CodecError.h"
#include "engine/codec/Json.h"

namespace engine {

// A map that keeps its entries in the order they were first inserted: the order in which the
// server sent a JSON object's members, on which several results depend. Lookups go through an
// index of entry positions by the keys' hashes (open addressing), which needs no allocation per
// entry and no second copy of the keys. Keys are texts or integers; integer keys travel in JSON as
// decimal texts.
template<class K, class V>
class OrderedMap {
    static_assert(std::is_same_v<K, std::string> || std::is_integral_v<K>, "map keys are texts or integers");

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
        const std::uint32_t hash = Hash(key);
        if (const SlotEntry found = Probe(key, hash); found.entry != EMPTY)
            return _entries[found.entry].second = std::move(value);
        return Append(std::move(key), std::move(value), hash);
    }

    // Adds the entry at the end unless the key is there; returns whether it did.
    bool InsertNew(K key, V value)
    {
        const std::uint32_t hash = Hash(key);
        if (Probe(key, hash).entry != EMPTY)
            return false;
        Append(std::move(key), std::move(value), hash);
        return true;
    }

    // The value of the key, or nullptr. Text keys may be looked up by std::string_view.
    template<class Q>
    const V* Find(const Q& key) const
    {
        const std::uint32_t entry = EntryOf(key);
        return entry == EMPTY ? nullptr : &_entries[entry].second;
    }
    template<class Q>
    V* Find(const Q& key)
    {
        const std::uint32_t entry = EntryOf(key);
        return entry == EMPTY ? nullptr : &_entries[entry].second;
    }
    template<class Q>
    bool Contains(const Q& key) const
    {
        return EntryOf(key) != EMPTY;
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
    static constexpr std::uint32_t EMPTY = 0xFFFFFFFF;
    static constexpr std::size_t MIN_SLOTS = 8;

    // A slot keeps its key's hash beside the entry's position, so that growing the index hashes
    // no key again and a probe compares the texts of a key only when the hashes agree.
    struct SlotEntry {
        std::uint32_t entry = EMPTY;
        std::uint32_t hash = 0;
    };

    static std::uint64_t Load(const char* at, std::size_t size)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, at, size);
        return word;
    }

    // Multiplies to 128 bits and folds the halves: every bit of either factor reaches every bit.
    static std::uint64_t Mix(std::uint64_t a, std::uint64_t b)
    {
        __extension__ using Wide = unsigned __int128;
        const Wide product = Wide(a) * b;
        return std::uint64_t(product) ^ std::uint64_t(product >> 64);
    }

    // Keys are mostly a few dozen bytes: read eight at a time, inline, rather than through the
    // library's out-of-line byte hash. Not meant to resist chosen keys.
    static std::uint64_t HashText(std::string_view text)
    {
        constexpr std::uint64_t K0 = 0xA0761D6478BD642Full, K1 = 0xE7037ED1A0B428DBull;
        const char* at = text.data();
        std::size_t left = text.size();
        std::uint64_t hash = K0 ^ left;
        while (left > 16) {
            hash = Mix(Load(at, 8) ^ K1, Load(at + 8, 8) ^ hash);
            at += 16;
            left -= 16;
        }
        std::uint64_t a, b;
        if (left >= 8) {
            a = Load(at, 8);
            b = Load(at + left - 8, 8);
        } else if (left >= 4) {
            a = Load(at, 4);
            b = Load(at + left - 4, 4);
        } else {
            a = left ? Load(at, left) : 0;
            b = 0;
        }
        return Mix(a ^ K1, b ^ hash);
    }

    template<class Q>
    static std::uint32_t Hash(const Q& key)
    {
        std::uint64_t hash;
        if constexpr (std::is_same_v<K, std::string>)
            hash = HashText(std::string_view(key));
        else
            hash = static_cast<std::uint64_t>(static_cast<K>(key));
        // Spreads keys that differ only in their high bits (ids in steps of 1024, say) over the slots.
        hash *= 0x9E3779B97F4A7C15ull;
        return std::uint32_t(hash ^ (hash >> 32));
    }

    template<class Q>
    static bool Equal(const K& stored, const Q& key)
    {
        if constexpr (std::is_same_v<K, std::string>)
            return std::string_view(stored) == std::string_view(key);
        else
            return stored == static_cast<K>(key);
    }

    // The position of the key's entry, or EMPTY.
    template<class Q>
    std::uint32_t EntryOf(const Q& key) const
    {
        if constexpr (std::is_integral_v<K>) {
            if constexpr (std::is_integral_v<Q>) {
                // An integer outside the key type's range is in no map.
                if (!std::in_range<K>(key))
                    return EMPTY;
            } else {
                static_assert(std::is_integral_v<Q>, "integer keys are looked up by integers");
            }
        }
        return Probe(key, Hash(key)).entry;
    }

    // The slot of the key, or an empty one.
    template<class Q>
    SlotEntry Probe(const Q& key, std::uint32_t hash) const
    {
        if (_slots.empty())
            return {};
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const SlotEntry slot = _slots[at];
            if (slot.entry == EMPTY || (slot.hash == hash && Equal(_entries[slot.entry].first, key)))
                return slot;
        }
    }

    V& Append(K key, V value, std::uint32_t hash)
    {
        if (2 * (_entries.size() + 1) > _slots.size())
            Rehash(std::max<std::size_t>(MIN_SLOTS, 2 * _slots.size()));
        Place({std::uint32_t(_entries.size()), hash});
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    void Place(SlotEntry placed)
    {
        const std::size_t mask = _slots.size() - 1;
        std::size_t at = placed.hash & mask;
        while (_slots[at].entry != EMPTY)
            at = (at + 1) & mask;
        _slots[at] = placed;
    }

    void Rehash(std::size_t slots)
    {
        std::vector<SlotEntry> old(slots);
        old.swap(_slots);
        for (const SlotEntry slot : old)
            if (slot.entry != EMPTY)
                Place(slot);
    }

    std::vector<value_type> _entries;
    // A power of two long, at most half full.
    std::vector<SlotEntry> _slots;
};

namespace ordered_map_detail {
template<class K>
std::optional<K> KeyFromText(std::string_view text)
{
    if constexpr (std::is_same_v<K, std::string>)
        return std::string(text);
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
