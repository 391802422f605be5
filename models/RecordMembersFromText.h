#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/ordered_map.hpp>

#include "engine/codec/Iso8601.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonFromTokens.h"
#include "engine/codec/JsonReaderFromTokens.h"
#include "engine/codec/JsonTokenReader.h"
#include "models/RecordMembers.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models {

// The records of models/RecordMembers.h read straight from a JsonTokenReader: the same record,
// the same warnings in the same order, the same errors as ParsedMembers on the parsed object.
// Where the text alone cannot settle a result (a member or a map key named twice in one object,
// whose first place but last value counts; "1" and "01" naming one integer key) that one object
// is read to its end, parsed and read the parsed way.

namespace record_members_detail {
using Token = engine::JsonTokenReader::Token;

// nlohmann's type_name() of the value that begins with `first`.
const char* KindName(Token first);

class MemberKeys {
public:
    std::vector<std::string_view> keys;

    template<class T>
    void Value(const char* key, T&) { keys.emplace_back(key); }
    template<class T>
    void Map(const char* key, T&) { keys.emplace_back(key); }
    template<class T>
    void Records(const char* key, T&) { keys.emplace_back(key); }
    template<class T>
    void Record(const char* key, T&) { keys.emplace_back(key); }
    template<class T>
    void Profile(const char* key, T&) { keys.emplace_back(key); }
};

template<class R>
const std::vector<std::string_view>& MemberKeysOf()
{
    static const std::vector<std::string_view> keys = [] {
        MemberKeys collect;
        R any{};
        VisitMembers(any, collect);
        return std::move(collect.keys);
    }();
    return keys;
}

// The keys a map being read holds already: looked up in the map while it is small, then in a set.
template<class K>
class SeenKeys {
public:
    template<class V>
    bool Contains(const nlohmann::ordered_map<K, V>& map, const K& key) const
    {
        if (map.size() <= LINEAR) {
            for (const auto& entry : map)
                if (entry.first == key)
                    return true;
            return false;
        }
        return _set.contains(key);
    }

    template<class V>
    void Add(nlohmann::ordered_map<K, V>& map, K key, V value)
    {
        map.emplace_back(std::move(key), std::move(value));
        if (map.size() == LINEAR + 1) {
            for (const auto& entry : map)
                _set.insert(entry.first);
        } else if (map.size() > LINEAR + 1) {
            _set.insert(map.back().first);
        }
    }

private:
    static constexpr std::size_t LINEAR = 16;
    std::unordered_set<K> _set;
};

} // namespace record_members_detail

template<class R>
bool ReadNestedFromText(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, R& record,
    MemberWarnings& warnings);

// The members by VisitMembers from the text: the one member Aim() names, from its first token.
class TextMembers {
public:
    using Token = engine::JsonTokenReader::Token;

    TextMembers(engine::JsonTokenReader& reader, MemberWarnings& warnings) : _reader(reader), _warnings(warnings) {}

    void Aim(std::size_t index, Token value)
    {
        _index = index;
        _at = 0;
        _value = value;
    }
    // No fault of the text so far.
    bool Ok() const { return _ok && !_reader.Failed(); }

    // Each of these is run for every member of the list: only the one aimed at reads.
    template<class T>
    [[gnu::always_inline]] void Value(const char* key, T& field)
    {
        if (_at++ == _index)
            ReadValue(key, field);
    }
    template<class K, class V>
    [[gnu::always_inline]] void Map(const char* key, nlohmann::ordered_map<K, V>& map)
    {
        if (_at++ == _index)
            ReadMap(key, map);
    }
    template<class T>
    [[gnu::always_inline]] void Records(const char* key, std::vector<T>& records)
    {
        if (_at++ == _index)
            ReadRecords(key, records);
    }
    template<class T>
    [[gnu::always_inline]] void Record(const char* key, std::optional<T>& record)
    {
        if (_at++ == _index)
            ReadRecord(key, record);
    }
    template<class P>
    [[gnu::always_inline]] void Profile(const char* key, std::shared_ptr<const P>& field)
    {
        if (_at++ == _index)
            ReadProfile(key, field);
    }

private:
    template<class T>
    void ReadValue(const char*, T& field)
    {
        if constexpr (engine::json_reader_detail::IsOptional<T>::value) {
            typename T::value_type inner{};
            if (Convert(_value, inner))
                field = std::move(inner);
            else
                field.reset();
        } else {
            Convert(_value, field);
        }
    }

    template<class K, class V>
    void ReadMap(const char* key, nlohmann::ordered_map<K, V>& map)
    {
        if (_value != Token::BeginObject) {
            _warnings.Add(fmt::format("\"{}\" is a JSON {}, not an object; read as empty", key,
                record_members_detail::KindName(_value)));
            _reader.SkipValue(_value);
            return;
        }
        const std::size_t start = _reader.TokenStart();
        const std::size_t mark = _warnings.Mark();
        record_members_detail::SeenKeys<K> seen;
        engine::json_tokens_detail::LeftOutKeys leftOut;
        std::size_t skipped = 0;
        for (Token token = _reader.Next(); token != Token::EndObject; token = _reader.Next()) {
            if (token != Token::Key) {
                _ok = false;
                return;
            }
            // The key's text stays where it is in the input unless it had escapes.
            std::string_view text = _reader.Text();
            std::string unescaped;
            if (!_reader.TextIsInput()) {
                unescaped = text;
                text = unescaped;
            }
            std::optional<K> mapKey;
            if constexpr (std::is_same_v<K, std::string>)
                mapKey.emplace(text);
            else
                mapKey = engine::ParseIntegerKey<K>(text);
            const Token value = _reader.Next();
            if ((mapKey && seen.Contains(map, *mapKey)) || (!leftOut.Empty() && leftOut.Contains(text))) {
                if (!_reader.SkipValue(value) || !_reader.SkipRest()) {
                    _ok = false;
                    return;
                }
                _warnings.Rollback(mark);
                ReadParsed(start, [&](ParsedMembers& read) { read.Map(key, map); }, key);
                return;
            }
            V entry{};
            bool read = false;
            if constexpr (record_members_detail::IS_RECORD<V>) {
                if (value == Token::BeginObject) {
                    if (!ReadNestedFromText(_reader, value, entry, _warnings)) {
                        _ok = false;
                        return;
                    }
                    read = true;
                } else {
                    _reader.SkipValue(value);
                }
            } else {
                read = Convert(value, entry);
            }
            if (!mapKey || !read) {
                ++skipped;
                leftOut.Add(text);
                continue;
            }
            seen.Add(map, std::move(*mapKey), std::move(entry));
        }
        if (skipped > 0)
            _warnings.Add(fmt::format("{} unreadable entries of \"{}\" left out", skipped, key));
    }

    template<class T>
    void ReadRecords(const char* key, std::vector<T>& records)
    {
        if (_value != Token::BeginArray) {
            _warnings.Add(fmt::format("\"{}\" is a JSON {}, not an array; read as empty", key,
                record_members_detail::KindName(_value)));
            _reader.SkipValue(_value);
            return;
        }
        std::size_t skipped = 0;
        for (Token token = _reader.Next(); token != Token::EndArray; token = _reader.Next()) {
            if (token == Token::Error) {
                _ok = false;
                return;
            }
            if (token != Token::BeginObject) {
                ++skipped;
                _reader.SkipValue(token);
                continue;
            }
            T record;
            if (!ReadNestedFromText(_reader, token, record, _warnings)) {
                _ok = false;
                return;
            }
            records.push_back(std::move(record));
        }
        if (skipped > 0)
            _warnings.Add(fmt::format("{} entries of \"{}\" are no objects; left out", skipped, key));
    }

    template<class T>
    void ReadRecord(const char*, std::optional<T>& record)
    {
        if (_value != Token::BeginObject) {
            _reader.SkipValue(_value);
            return;
        }
        T value;
        if (!ReadNestedFromText(_reader, _value, value, _warnings)) {
            _ok = false;
            return;
        }
        record = std::move(value);
    }

    template<class P>
    void ReadProfile(const char* key, std::shared_ptr<const P>& field)
    {
        auto parsed = engine::ReadJsonValue(_reader, _value);
        if (!parsed) {
            _ok = false;
            return;
        }
        engine::Json holder = engine::Json::object();
        holder[key] = std::move(*parsed);
        field = profiles::ReadProfileAs<P>(holder, key);
    }

    // As engine::json_detail::TryGet.
    template<class T>
    bool Convert(Token value, T& target)
    {
        if constexpr (std::is_same_v<T, engine::DateTime>) {
            if (value != Token::String) {
                _reader.SkipValue(value);
                return false;
            }
            auto parsed = engine::ParseIso8601(_reader.Text());
            if (!parsed)
                return false;
            target = *parsed;
            return true;
        } else {
            return engine::TryGetFromTokens(_reader, value, target);
        }
    }

    // The member's value from `start` to where the reader stands, parsed and read the parsed way.
    template<class Read>
    void ReadParsed(std::size_t start, Read read, const char* key)
    {
        auto parsed = engine::ParseReadValue(_reader, start);
        if (!parsed) {
            _ok = false;
            return;
        }
        engine::Json holder = engine::Json::object();
        holder[key] = std::move(*parsed);
        ParsedMembers members(holder, _warnings);
        read(members);
    }

    engine::JsonTokenReader& _reader;
    MemberWarnings& _warnings;
    std::size_t _index = 0;
    std::size_t _at = 0;
    Token _value = Token::Null;
    bool _ok = true;
};

// Reads the members of the object whose first token `first` is into a default-constructed
// `record`, in the order of the text, each member's warnings under its place in the list. Members
// the list does not name go to `other(reader, key, value)`, which reads or skips the value and
// returns false at a fault. A null member is no member.
template<class R, class Other = engine::json_reader_tokens_detail::SkipOtherMembers>
engine::MembersRead ReadMembersFromText(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, R& record,
    MemberWarnings& warnings, Other&& other = {})
{
    using Token = engine::JsonTokenReader::Token;
    TextMembers read(reader, warnings);
    auto member = [&](std::size_t index, Token value) {
        warnings.SetMember(index);
        read.Aim(index, value);
        VisitMembers(record, read);
        return read.Ok();
    };
    return engine::ReadNamedMembersFromTokens(reader, first, record_members_detail::MemberKeysOf<R>(), member, other);
}

// A record inside a snapshot, from its object's first token; one that names a member twice is
// parsed and read the parsed way. Its warnings join `warnings` in its members' order. False at a
// fault of the text.
template<class R>
bool ReadNestedFromText(engine::JsonTokenReader& reader, engine::JsonTokenReader::Token first, R& record,
    MemberWarnings& warnings)
{
    const std::size_t start = reader.TokenStart();
    MemberWarnings nested = warnings.Nested();
    switch (ReadMembersFromText(reader, first, record, nested)) {
    case engine::MembersRead::Read:
        warnings.Append(std::move(nested));
        return true;
    case engine::MembersRead::Fault:
        return false;
    case engine::MembersRead::Repeated:
        break;
    }
    auto parsed = engine::ParseReadValue(reader, start);
    if (!parsed)
        return false;
    record = R();
    MemberWarnings again = warnings.Nested();
    ParsedMembers read(*parsed, again);
    VisitMembers(record, read);
    warnings.Append(std::move(again));
    return true;
}

} // namespace vorlApp::models
