/*
 * Keeps JSON values as files in one private folder; I/O and parse failures are logged and come
 * back as an empty or false result. A load passes the name check, the read and the parse. A save
 * passes the read-only flag, the name check, the folder's creation and the removal of leftovers
 * before the atomic write, and SaveOneJson deletes the matching files first and then hands over to
 * SaveJson. The folder and the read-only flag live in one process-wide slot behind a mutex.
 */
#include "base/FileSerializer.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <system_error>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "base/Debug.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace vorlApp::core {
namespace {

constexpr mode_t FOLDER_MODE = 0700;
constexpr mode_t FILE_MODE = 0600;

// The mutex is not recursive, so nothing that calls StoragePath or ReadOnly, the log helpers
// included, may run while it is held.
struct PathSlot {
    std::mutex mutex;
    std::filesystem::path path;
    bool readOnly = false;
};

PathSlot& Slot()
{
    // Built at the first call, so it does not depend on the order in which the statics of other
    // source files are initialised.
    static PathSlot slot;
    return slot;
}

// A stored object's name is a plain file name: nothing that could lead out of the folder.
bool IsPlainFileName(std::string_view name)
{
    // "." and ".." hold no slash and so need tests of their own. A zero byte would end the name
    // early in the system call: "a", zero, "b" would open "a".
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

void LogIoFailure(std::string_view operation, std::string_view filename, std::string_view what, std::error_code error)
{
    engine::Log::Exception(fmt::format("{}({}) - {}: {}", operation, filename, what, error.message()));
}

bool IsBlank(std::string_view text)
{
    // Empty text gives npos too, so a file of zero bytes counts as blank.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

// The reference is used after the lock is released, so the folder must not be changed while a
// caller still holds it.
const std::filesystem::path& FileSerializer<>::StoragePath()
{
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    // The device services are asked only while the slot is empty; a folder set beforehand is used
    // as it is.
    if (slot.path.empty())
        slot.path = engine::DeviceServices::Instance().PersistentDataPath() / FOLDER_NAME;
    return slot.path;
}

void FileSerializer<>::SetStoragePath(std::filesystem::path folder)
{
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.path = std::move(folder);
}

void FileSerializer<>::SetReadOnly(bool readOnly)
{
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.readOnly = readOnly;
}

bool FileSerializer<>::ReadOnly()
{
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    return slot.readOnly;
}

bool FileSerializer<>::Exists(std::string_view filename)
{
    std::error_code error;
    // symlink_status does not follow links, so a link with no target still counts as there. A
    // status that cannot be determined has a type other than not_found; the test of the error,
    // made last, turns that case into false.
    return IsPlainFileName(filename)
        && std::filesystem::symlink_status(StoragePath() / filename, error).type() != std::filesystem::file_type::not_found
        && !error;
}

std::optional<std::string> FileSerializer<>::MoveAside(std::string_view filename, std::string_view why)
{
    if (!IsPlainFileName(filename) || ReadOnly())
        return std::nullopt;
    const auto& folder = StoragePath();
    // Rounded down to whole seconds, since a finer clock could put a fraction into the %S field.
    const std::string stem = fmt::format("{}.{}-{:%Y%m%dT%H%M%SZ}", filename, why,
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    std::string name = stem;
    std::error_code error;
    // A rename replaces an existing file without asking, so a free name is looked for first: the
    // stem itself, then the stem with "-2", "-3" and so on.
    for (int n = 2; std::filesystem::symlink_status(folder / name, error).type() != std::filesystem::file_type::not_found; ++n)
        name = fmt::format("{}-{}", stem, n);
    std::filesystem::rename(folder / filename, folder / name, error);
    if (error) {
        LogIoFailure("MoveAside", filename, "cannot rename", error);
        return std::nullopt;
    }
    // Only for a regular file: permissions follows a link and would change its target, and a
    // folder would lose the execute bit it needs to be entered.
    if (std::filesystem::symlink_status(folder / name, error).type() == std::filesystem::file_type::regular)
        std::filesystem::permissions(folder / name, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            error);
    return name;
}

// The dynamic type of the exception picks the wording: JSON errors go through their own describer,
// codec errors give their message, and the rest are reduced to the type name.
std::string FileSerializer<>::Describe(const std::exception& error)
{
    if (auto* json = dynamic_cast<const nlohmann::json::exception*>(&error))
        return engine::DescribeJsonError(*json);
    if (dynamic_cast<const engine::CodecError*>(&error))
        return error.what();
    // Other messages may quote what they could not read.
    return Debug::TypeName(error);
}

void FileSerializer<>::LogFailure(std::string_view operation, std::string_view filename, const std::exception& error)
{
    engine::Log::Exception(fmt::format("{}({}) - {}", operation, filename, Describe(error)));
}

void FileSerializer<>::LogUnreadable(std::string_view filename, std::string_view fault, std::string_view whenUnreadable)
{
    // The "; " is written only when a consequence follows it, so that the line does not end in a
    // loose separator.
    engine::Log::Warning(fmt::format("{} is damaged ({}){}{}", (StoragePath() / filename).string(), fault,
        whenUnreadable.empty() ? "" : "; ", whenUnreadable));
}

std::optional<engine::Json> FileSerializer<>::LoadJson(std::string_view filename, std::string_view whenUnreadable)
{
    if (!IsPlainFileName(filename)) {
        engine::Log::Exception(fmt::format("Load({}) - not a plain file name", filename));
        return std::nullopt;
    }
    auto content = engine::ReadFile(StoragePath() / filename);
    if (!content) {
        // A missing file is the normal state before the first save, so it alone passes without a
        // warning; other read errors are reported.
        if (content.Error() != std::errc::no_such_file_or_directory)
            engine::Log::Warning(fmt::format("{} cannot be read ({}){}{}", (StoragePath() / filename).string(),
                content.Error().message(), whenUnreadable.empty() ? "" : "; ", whenUnreadable));
        return std::nullopt;
    }
    // Tested before parsing, because blank text is not valid JSON and would be reported as damage.
    if (IsBlank(*content))
        return std::nullopt;
    auto json = engine::ParseJson(*content);
    if (!json) {
        LogUnreadable(filename, json.Error(), whenUnreadable);
        return std::nullopt;
    }
    if (json->is_null())
        return std::nullopt;
    // Moved because the return type differs from the parse result; a plain return of the
    // dereferenced value would copy the whole tree.
    return std::move(*json);
}

bool FileSerializer<>::SaveJson(std::string_view filename, const engine::Json& value)
{
    // Comes before the name check, so that a read-only store stays silent whatever the name.
    if (ReadOnly())
        return false;
    if (!IsPlainFileName(filename)) {
        engine::Log::Exception(fmt::format("Save({}) - not a plain file name", filename));
        return false;
    }
    const auto& folder = StoragePath();
    // An error code converts to true when it holds an error, so this branch is the failure path.
    if (auto error = engine::EnsureDirectory(folder, FOLDER_MODE, engine::ExistingFolder::Tighten)) {
        LogIoFailure("Save", filename, "cannot create the folder", error);
        return false;
    }
    // A run killed while writing leaves its temporary file (the previous version stays in place);
    // without this they would pile up, each with a copy of the secrets of its file.
    if (std::size_t stale = engine::RemoveInterruptedWrites(folder / filename))
        engine::Log::Warning(fmt::format("Save({}) - removed {} file(s) of interrupted writes", filename, stale));
    if (auto error = engine::WriteFileAtomic(folder / filename, engine::Dump(value), FILE_MODE)) {
        LogIoFailure("Save", filename, "cannot write", error);
        return false;
    }
    return true;
}

bool FileSerializer<>::SaveOneJson(std::string_view filename, std::string_view pattern, const engine::Json& value)
{
    // SaveJson makes the same two checks, but only after the deletes below. Without them here, a
    // refused save would already have removed the older files.
    if (ReadOnly())
        return false;
    if (!IsPlainFileName(filename)) {
        engine::Log::Exception(fmt::format("SaveOne({}) - not a plain file name", filename));
        return false;
    }
    const auto& folder = StoragePath();
    std::error_code error;
    // Names are gathered first and deleted after the walk, since it is unspecified whether an
    // iterator still sees entries removed meanwhile.
    std::vector<std::pair<std::string, std::uintmax_t>> matches;
    // A folder that does not exist yet gives no matches, and SaveJson then creates it.
    if (std::filesystem::is_directory(folder, error)) {
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (it->is_regular_file(error) && engine::WildcardMatch(name, pattern))
                matches.emplace_back(name, it->file_size(error));
            // Leaves before the loop's increment, which would overwrite the error.
            if (error)
                break;
        }
        if (error) {
            LogIoFailure("SaveOne", filename, "cannot list the folder", error);
            return false;
        }
    }
    // The order of a directory walk is unspecified; sorting makes the deletes and the log line
    // follow the names.
    std::sort(matches.begin(), matches.end());

    std::string deleted;
    for (const auto& [name, size] : matches) {
        // The file about to be written is replaced by the rename instead, so that a failed write
        // leaves its previous version.
        if (name != filename && !std::filesystem::remove(folder / name, error) && error) {
            // remove also returns false, without an error, for a file that has vanished since the
            // listing; that is no failure, so only a set error gets here.
            LogIoFailure("SaveOne", filename, fmt::format("cannot delete {}", name), error);
            return false;
        }
        // Integer division rounds down: 1500 bytes are logged as 1 kb and 900 bytes as 0 kb.
        deleted += fmt::format("{} ({} kb) ", name, size / 1024);
    }
    VORL_DEBUG_LOG(fmt::format("SaveOne({}, {}) - {}", filename, pattern, deleted));
    return SaveJson(filename, value);
}

} // namespace vorlApp::core
