#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/ordered_map.hpp>

#include "engine/codec/CodecError.h"
#include "engine/codec/Json.h"
#include "engine/codec/JsonReader.h"
#include "models/profiles/ProfileTypes.h"

namespace vorlApp::models {

// Records whose members are named once, as a function found by argument-dependent lookup,
//     template<class Read> void VisitMembers(R& record, Read& read)
// which names each member by its kind, in the order they are read:
//     read.Value(key, field)    engine::ReadInto (an optional field: engine::ReadOptional)
//     read.Map(key, map)        an ordered map; unreadable entries left out with one warning
//     read.Records(key, list)   an array of records; elements that are no objects left out with one warning
//     read.Record(key, record)  an optional record, none unless the member is an object
//     read.Profile(key, field)  a profile through the profile table (profiles::ReadProfileAs)
// The parsed reading below is the definition; models/RecordMembersFromText.h reads the same
// straight from the text.

// The warnings of one reading, said once it is done and in the order of the members that said
// them: a reading from the text meets the members in the text's order.
class MemberWarnings {
public:
    explicit MemberWarnings(std::string_view model) : _model(model) {}

    // The place in the members' list of the member whose lines follow.
    void SetMember(std::size_t member) { _member = member; }
    void Add(std::string_view text) { _lines.emplace_back(_member, fmt::format("{}: {}", _model, text)); }
    // An empty list for a nested record's lines, which Append() adds here.
    MemberWarnings Nested() const { return MemberWarnings(_model); }
    // A nested record's lines, in its members' order, as lines of the current member.
    void Append(MemberWarnings&& nested);
    // Takes back the lines added since Mark().
    std::size_t Mark() const { return _lines.size(); }
    void Rollback(std::size_t mark) { _lines.resize(mark); }
    // Logs the lines as warnings, member by member, and forgets them.
    void Say();

private:
    void Sort();

    std::string_view _model;
    std::size_t _member = 0;
    std::vector<std::pair<std::size_t, std::string>> _lines;
};

namespace record_members_detail {
// A map's or a list's value that is itself a record: read from objects only.
template<class V>
constexpr bool IS_RECORD = std::is_class_v<V> && !std::is_same_v<V, std::string> && !std::is_same_v<V, engine::DateTime>
    && !engine::json_reader_detail::IsVector<V>::value;
} // namespace record_members_detail

// The members by VisitMembers from a parsed object.
class ParsedMembers {
public:
    ParsedMembers(const engine::Json& object, MemberWarnings& warnings) : _json(object), _warnings(warnings) {}

    template<class T>
    void Value(const char* key, T& field)
    {
        if constexpr (engine::json_reader_detail::IsOptional<T>::value)
            field = engine::ReadOptional<typename T::value_type>(_json, key);
        else
            engine::ReadInto(_json, key, field);
    }

    // Integer keys travel as decimal texts. A key sent twice keeps its first place and its last
    // value, as the JSON reader does.
    template<class K, class V>
    void Map(const char* key, nlohmann::ordered_map<K, V>& map)
    {
        map = {};
        auto found = _json.find(key);
        if (found == _json.end() || found->is_null())
            return;
        if (!found->is_object()) {
            _warnings.Add(fmt::format("\"{}\" is a JSON {}, not an object; read as empty", key, found->type_name()));
            return;
        }
        std::size_t skipped = 0;
        // Where each key stands in `map`: nlohmann's ordered_map looks a key up through all the
        // earlier ones, which is quadratic in a large inventory.
        std::map<K, std::size_t> places;
        map.reserve(found->size());
        for (auto it = found->begin(); it != found->end(); ++it) {
            std::optional<K> mapKey;
            if constexpr (std::is_same_v<K, std::string>)
                mapKey = it.key();
            else
                mapKey = engine::ParseIntegerKey<K>(it.key());
            V value{};
            if (!mapKey || !ReadEntry(it.value(), value)) {
                ++skipped;
                continue;
            }
            auto [place, isNew] = places.try_emplace(*mapKey, map.size());
            if (isNew)
                map.emplace_back(std::move(*mapKey), std::move(value));
            else
                map.begin()[place->second].second = std::move(value);
        }
        if (skipped > 0)
            _warnings.Add(fmt::format("{} unreadable entries of \"{}\" left out", skipped, key));
    }

    template<class T>
    void Records(const char* key, std::vector<T>& records)
    {
        records.clear();
        auto found = _json.find(key);
        if (found == _json.end() || found->is_null())
            return;
        if (!found->is_array()) {
            _warnings.Add(fmt::format("\"{}\" is a JSON {}, not an array; read as empty", key, found->type_name()));
            return;
        }
        std::size_t skipped = 0;
        for (const engine::Json& element : *found) {
            if (!element.is_object()) {
                ++skipped;
                continue;
            }
            T record;
            ParsedMembers read(element, _warnings);
            VisitMembers(record, read);
            records.push_back(std::move(record));
        }
        if (skipped > 0)
            _warnings.Add(fmt::format("{} entries of \"{}\" are no objects; left out", skipped, key));
    }

    template<class T>
    void Record(const char* key, std::optional<T>& record)
    {
        record.reset();
        auto found = _json.find(key);
        if (found == _json.end() || !found->is_object())
            return;
        T value;
        ParsedMembers read(*found, _warnings);
        VisitMembers(value, read);
        record = std::move(value);
    }

    template<class P>
    void Profile(const char* key, std::shared_ptr<const P>& field)
    {
        field = profiles::ReadProfileAs<P>(_json, key);
    }

private:
    // As engine::json_detail::TryGet: a record from an object only, and one whose reading throws
    // does not convert.
    template<class V>
    bool ReadEntry(const engine::Json& value, V& target)
    {
        if constexpr (record_members_detail::IS_RECORD<V>) {
            if (!value.is_object())
                return false;
            try {
                ParsedMembers read(value, _warnings);
                VisitMembers(target, read);
                return true;
            } catch (const engine::CodecError&) {
            } catch (const nlohmann::json::exception&) {
            }
            return false;
        } else {
            return engine::json_detail::TryGet(value, target);
        }
    }

    const engine::Json& _json;
    MemberWarnings& _warnings;
};

// A record by VisitMembers from its parsed object, its warnings said at once.
template<class R>
void ReadParsedRecord(const engine::Json& object, R& record, std::string_view model)
{
    MemberWarnings warnings(model);
    ParsedMembers read(object, warnings);
    VisitMembers(record, read);
    warnings.Say();
}

} // namespace vorlApp::models
