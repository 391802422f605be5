#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/types.h>

#include "engine/platform/Expected.h"

namespace engine {

// Whole-file helpers. A file is never left half written: the bytes go to a temporary file in the
// same folder (named "." + the file's name + ".tmp" + a random part, so no "*.data" pattern
// matches it), are flushed to the disk, and the temporary file is renamed over the target.

// Writes `bytes` as the whole content of `path` with the permission bits `mode` (exactly those
// bits, whatever the umask). The folder must exist. An empty error code means success.
std::error_code WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0644);

// Deletes the temporary files that interrupted WriteFileAtomic calls for `path` left behind (a
// writer killed before its rename); returns how many. Only for files that one writer owns: a
// concurrent writer of the same path would lose its temporary file.
std::size_t RemoveInterruptedWrites(const std::filesystem::path& path);
// The same for every file of `folder` (not its subfolders): for a writer that owns the whole
// folder, at start, when the temporary files of files that were never written are left too.
std::size_t RemoveInterruptedWritesIn(const std::filesystem::path& folder);

// The whole content of a file. A missing file is the error std::errc::no_such_file_or_directory,
// so callers can tell "not there" from "could not read".
Expected<std::string, std::error_code> ReadFile(const std::filesystem::path& path);

// Creates `path` with the permission bits `mode` and writes `bytes` into it. Fails with
// std::errc::file_exists when the file is already there, so two writers can never share a name;
// a write that fails after the file was created deletes it again.
std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0644);

// Appends `bytes` at the end of `path`, creating the file with `mode` (less the umask) when missing.
// A failed write cuts the file back to its old length, so a half record never stays behind.
// Appends from several threads to one file must be serialized by the caller: a short write
// continues where it stopped, and another writer could slip in between.
std::error_code AppendToFile(const std::filesystem::path& path, std::string_view bytes, mode_t mode = 0644);

enum class ExistingFolder {
    Keep,    // leave an existing folder's permissions as they are
    Tighten, // clear the permission bits of an existing folder that `mode` does not grant
};

// Creates `path` and any missing parents with the permission bits `mode` (0700 for folders that
// hold private data). A path that exists but is no folder is std::errc::not_a_directory.
std::error_code EnsureDirectory(const std::filesystem::path& path, mode_t mode = 0755,
    ExistingFolder existing = ExistingFolder::Keep);

// File-name wildcard: "*" stands for any run of characters (also none); every other character
// stands for itself, case included. "constants*.data" matches "constants-1.2.data".
bool WildcardMatch(std::string_view name, std::string_view pattern);

} // namespace engine
