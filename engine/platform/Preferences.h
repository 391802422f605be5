#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The device's key-value preferences: int, float and text values by key. A value keeps the type
// it was set with; reading it as another type gives the caller's default.
//
// The file-backed form keeps one JSON object in "preferences.json" of the data folder, read once
// when it is created and written whole by Save(). A damaged file is logged and read as empty, and
// stays on disk untouched until the next Save(). Changes are saved by Save() or, if still unsaved,
// when the object is destroyed. The in-memory form (default constructor) never touches the disk;
// the read-only form reads the file and keeps every change in memory (a data folder that cannot
// be written, which the application reports once).
//
// Main thread only.
class Preferences {
public:
    static constexpr const char* FILE_NAME = "preferences.json";

    enum class Access { ReadWrite, ReadOnly };

    Preferences() = default;
    explicit Preferences(std::filesystem::path folder, Access access = Access::ReadWrite);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The process-wide preferences. The application sets them up at start; until it does, the
    // first use opens the file-backed preferences in the device's persistent data folder.
    static Preferences& Instance();
    // Replaces the process-wide preferences (tests install an in-memory one); returns the previous.
    static std::shared_ptr<Preferences> SetInstance(std::shared_ptr<Preferences> preferences);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every value to the file (nothing for the in-memory and read-only forms). Returns false
    // when the file could not be written; the values stay in memory and the failure is logged.
    bool Save();

    // Where the values are kept; empty for the in-memory form.
    const std::filesystem::path& FilePath() const { return _file; }

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    template<class T>
    std::optional<T> Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::filesystem::path _file;
    Access _access = Access::ReadWrite;
    std::map<std::string, Value, std::less<>> _values;
    bool _dirty = false;
};

} // namespace engine
