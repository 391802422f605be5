/*
 * Keeps typed values in a map sorted by key, filled from a JSON file at construction and written
 * back whole. Setters and deletions only change the map and mark it dirty; Save() clears the mark
 * once the file is written, and the destructor saves if the mark is still set. An empty file path
 * means memory only. The process-wide object sits in a mutex-guarded slot that is filled on first
 * use, but the lock covers the slot and not the values.
 */
#include "engine/platform/Preferences.h"

#include <charconv>
#include <limits>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct InstanceSlot {
    std::mutex mutex;
    std::shared_ptr<Preferences> preferences;
};

InstanceSlot& Slot()
{
    // The process-wide preferences may write (and log) one last time when they are destroyed at
    // exit; making the log first makes it outlive them.
    [[maybe_unused]] static const bool logFirst = (Log::InfoEnabled(), true);
    static InstanceSlot slot;
    return slot;
}

// A float goes to the file in its shortest decimal form ("0.1", not "0.10000000149011612"), which
// reads back as the same float.
double FloatForFile(float value)
{
    // Widening 0.1f directly would give 0.10000000149011612; printing the float as "0.1" and
    // parsing that as a double gives the double that JSON writes as 0.1.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = value;
    std::from_chars(buffer, result.ptr, out);
    return out;
}

} // namespace

Preferences::Preferences(std::filesystem::path folder, Access access) : _file(std::move(folder) / FILE_NAME), _access(access)
{
    Load();
}

Preferences::~Preferences()
{
    // The read-only form gets here with changes too, but Save() returns before touching the disk.
    if (_dirty && !_file.empty())
        Save();
}

Preferences& Preferences::Instance()
{
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    // An empty slot, also after SetInstance was given null, opens the file-backed form. The
    // reference returned does not keep the object alive: after SetInstance it lives only as long
    // as someone holds the returned pointer.
    if (!slot.preferences)
        slot.preferences = std::make_shared<Preferences>(DeviceServices::Instance().PersistentDataPath());
    return *slot.preferences;
}

std::shared_ptr<Preferences> Preferences::SetInstance(std::shared_ptr<Preferences> preferences)
{
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    std::swap(slot.preferences, preferences);
    return preferences;
}

void Preferences::Load()
{
    auto content = ReadFile(_file);
    if (!content) {
        // A missing file is the normal first start, so it is not logged.
        if (content.Error() != std::errc::no_such_file_or_directory)
            Log::Error(fmt::format("preferences: cannot read {}: {}", _file.string(), content.Error().message()));
        return;
    }
    // NOTE: the parser's own message quotes the text around the fault; the preferences may hold
    // values the player typed, so only the position is logged.
    auto json = nlohmann::json::parse(*content, nullptr, false);
    // With exceptions turned off, a syntax error comes back as a discarded value. Returning here
    // leaves the map empty and not dirty, so destruction alone does not overwrite the damaged
    // file.
    if (json.is_discarded() || !json.is_object()) {
        Log::Error(fmt::format("preferences: {} is damaged; starting with no preferences", _file.string()));
        return;
    }
    for (const auto& [key, value] : json.items()) {
        // An integer such as 3000000000 does not fit an int and is skipped with the warning below,
        // not cut down. Entries go straight into the map and not through Put(), since loading is
        // not a change to save. A skipped key is gone from the file after the next Save().
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min()
            && value <= std::numeric_limits<int>::max())
            _values[key] = value.get<int>();
        else if (value.is_number_float())
            _values[key] = value.get<float>();
        else if (value.is_string())
            _values[key] = value.get<std::string>();
        else
            Log::Warning(fmt::format("preferences: ignoring the value of \"{}\" (not an int, float or text)", key));
    }
}

bool Preferences::Save()
{
    if (_file.empty() || _access == Access::ReadOnly)
        return true;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _values) {
        if (auto* i = std::get_if<int>(&value))
            json[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            json[key] = FloatForFile(*f);
        else
            json[key] = std::get<std::string>(value);
    }
    std::error_code error = EnsureDirectory(_file.parent_path(), 0700);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw,
    // and from the destructor that would end the program.
    if (!error)
        error = WriteFileAtomic(_file, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), 0600);
    if (error) {
        Log::Error(fmt::format("preferences: cannot write {}: {}", _file.string(), error.message()));
        return false;
    }
    // Reached only after a successful write, so after a failure the destructor tries again.
    _dirty = false;
    return true;
}

template<class T>
std::optional<T> Preferences::Find(std::string_view key) const
{
    auto it = _values.find(key);
    if (it == _values.end())
        return std::nullopt;
    // The type must match exactly: a key set to the int 3 gives GetFloat its default, not 3.0.
    if (auto* value = std::get_if<T>(&it->second))
        return *value;
    return std::nullopt;
}

// Marks the map dirty even when the new value equals the old one. The lookup works on the view, so
// a key string is built only for a new entry.
void Preferences::Put(std::string_view key, Value value)
{
    auto it = _values.find(key);
    if (it == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    _dirty = true;
}

int Preferences::GetInt(std::string_view key, int defaultValue) const
{
    return Find<int>(key).value_or(defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const
{
    return Find<float>(key).value_or(defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const
{
    if (auto value = Find<std::string>(key))
        return *value;
    return std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Put(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) const
{
    return _values.find(key) != _values.end();
}

void Preferences::DeleteKey(std::string_view key)
{
    auto it = _values.find(key);
    if (it != _values.end()) {
        _values.erase(it);
        _dirty = true;
    }
}

void Preferences::DeleteAll()
{
    // An already empty map leaves the mark as it was, so an earlier unsaved deletion still gets
    // saved.
    if (!_values.empty())
        _dirty = true;
    _values.clear();
}

} // namespace engine
