#pragma once

#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/Json.h"

namespace vorlApp::core {

template<class T = void>
class FileSerializer;

// The store of the few objects that outlive a run (the login record, the last rules catalogue,
// the last text table): one compact JSON file per object in the folder "data" of the persistent
// data folder. Files are written whole (temporary file, then rename), so an interrupted write
// leaves the previous version. The folder is the user's alone (0700, tightened if it was wider)
// and so is every file (0600): the login record holds a secret.
//
// Errors never reach the caller: each is logged and ends the operation. A file that is there but
// cannot be read or is damaged is disk input, one warning that names it and what happens instead;
// a fault of the client's own (an object that does not convert) is logged as an exception. Log
// lines name the file and the kind of fault but never quote the content.
// Main thread only.
template<>
class FileSerializer<void> {
public:
    static constexpr const char* FOLDER_NAME = "data";

    // "data" inside the device's persistent data folder, fixed at first use.
    static const std::filesystem::path& StoragePath();
    // Fixes the folder (the application at start, tests with a temporary folder); an empty path
    // makes the next use take it from the device services again.
    static void SetStoragePath(std::filesystem::path folder);
    // For a data folder that cannot be written, which the application reports once at start:
    // saves then write nothing and log nothing, and return false. Reading goes on as usual.
    static void SetReadOnly(bool readOnly);
    static bool ReadOnly();

    // Whether anything (a file, a folder, ...) is there under the name.
    static bool Exists(std::string_view filename);
    // Renames what is there under the name to "<filename>.<why>-<UTC time>" (a number added when
    // that is taken), so that a file that cannot be read is kept rather than overwritten; a
    // regular file is made readable by the user alone. Returns the new name, or nothing (logged)
    // when it could not be moved.
    static std::optional<std::string> MoveAside(std::string_view filename, std::string_view why);

    // The JSON value of the file; nothing when the file does not exist, is empty or holds null
    // (all without a log line), or cannot be read or parsed (a warning naming the file, then
    // `whenUnreadable` when given: "it is rebuilt from the server's next copy").
    static std::optional<engine::Json> LoadJson(std::string_view filename, std::string_view whenUnreadable = {});
    // Creates the folder when missing, then replaces the file. Returns whether it was written.
    static bool SaveJson(std::string_view filename, const engine::Json& value);
    // Deletes every file of the folder whose name matches `pattern` ("*" = any run of
    // characters), then writes like SaveJson. The file itself, which usually matches too, is
    // replaced by the write rather than deleted first. A failed delete stops the remaining deletes
    // and the write.
    static bool SaveOneJson(std::string_view filename, std::string_view pattern, const engine::Json& value);

protected:
    static void LogFailure(std::string_view operation, std::string_view filename, const std::exception& error);
    // The warning of a file that is there but does not read: "<path> is damaged (<fault>)".
    static void LogUnreadable(std::string_view filename, std::string_view fault, std::string_view whenUnreadable);
    // The kind of fault of an exception, without the content it may quote.
    static std::string Describe(const std::exception& error);
};

// Reads and writes objects of type T, which converts to and from engine::Json through from_json
// and to_json. Keys that T does not read are ignored; keys that are missing keep T's defaults.
template<class T>
class FileSerializer : public FileSerializer<> {
public:
    // The object of the file, as LoadJson reads it; a value that does not convert to T is damaged
    // as well.
    std::optional<T> Load(std::string_view filename, std::string_view whenUnreadable = {}) const
    {
        auto json = LoadJson(filename, whenUnreadable);
        if (!json)
            return std::nullopt;
        try {
            return json->template get<T>();
        } catch (const std::exception& e) {
            LogUnreadable(filename, Describe(e), whenUnreadable);
            return std::nullopt;
        }
    }

    bool Save(std::string_view filename, const T& object) const
    {
        auto json = ToJson("Save", filename, object);
        return json && SaveJson(filename, *json);
    }

    bool SaveOne(std::string_view filename, std::string_view pattern, const T& object) const
    {
        auto json = ToJson("SaveOne", filename, object);
        return json && SaveOneJson(filename, pattern, *json);
    }

private:
    static std::optional<engine::Json> ToJson(std::string_view operation, std::string_view filename, const T& object)
    {
        try {
            return engine::Json(object);
        } catch (const std::exception& e) {
            LogFailure(operation, filename, e);
            return std::nullopt;
        }
    }
};

} // namespace vorlApp::core
