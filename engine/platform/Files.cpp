/*
 * Reads, writes, appends to and cleans up files through POSIX calls, and reports failures as error
 * codes. Replacing a file runs through a hidden temporary file, a flush and a rename; the cleanup
 * functions recognize leftovers by that same name pattern, so both sides must change together. The
 * writers share one retrying loop, and each undoes its partial work when the loop fails.
 */
#include "engine/platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Must run straight after the failing call, since a later library call may overwrite errno.
std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// Retries on EINTR and on short writes.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // After a short write only the rest is left: if 4 of 10 bytes went out, the next round
        // offers 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be opened or synced (some file systems
// refuse) leaves the new file in place all the same, so this is best effort.
void SyncFolder(const std::filesystem::path& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::error_code WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes, mode_t mode)
{
    const std::filesystem::path folder = path.parent_path();
    // Same folder, because rename cannot cross file systems. "a.data" gives the template
    // ".a.data.tmpXXXXXX", and mkostemp writes the chosen name back into this string for the
    // rename and unlink below.
    std::string temp = (folder / ("." + path.filename().string() + ".tmpXXXXXX")).string();
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return LastError();

    std::error_code error;
    // mkostemp creates the file with mode 0600, hence fchmod. The flush must precede the rename,
    // or a crash could leave the new name pointing at incomplete content.
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0)
        error = LastError();
    // Runs after a failure too, so the descriptor is not leaked; the first error is the one kept.
    if (::close(fd) != 0 && !error)
        error = LastError();
    if (!error && ::rename(temp.c_str(), path.c_str()) != 0)
        error = LastError();
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    SyncFolder(folder);
    return {};
}

namespace {

// mkostemp's random part.
constexpr std::size_t RANDOM_CHARS = 6;
// Must match the name WriteFileAtomic builds.
constexpr std::string_view TEMP_MARK = ".tmp";

// "." + a file's name + ".tmp" + the random part, with `target` the name or, when empty, any.
bool IsTemporaryFileOf(std::string_view name, std::string_view target)
{
    // The length check comes first so that the subtraction below cannot wrap. For "a.data" the
    // minimum is 1 + 4 + 6 + 6 = 17 characters.
    if (name.size() < 1 + TEMP_MARK.size() + RANDOM_CHARS + (target.empty() ? 1 : target.size()) || name.front() != '.')
        return false;
    // Counted from the end, so a name that itself contains ".tmp" is still split correctly:
    // ".a.data.tmpQx3Z9k" has 17 characters, which leaves 6 for "a.data".
    std::string_view base = name.substr(1, name.size() - 1 - TEMP_MARK.size() - RANDOM_CHARS);
    return name.substr(1 + base.size(), TEMP_MARK.size()) == TEMP_MARK && (target.empty() || base == target);
}

std::size_t RemoveTemporaryFiles(const std::filesystem::path& folder, std::string_view target)
{
    std::error_code error;
    std::size_t removed = 0;
    // A folder that cannot be read ends the loop without throwing; the count so far is returned.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // symlink_status does not follow links, so a link or folder with a matching name is left
        // alone.
        if (IsTemporaryFileOf(name, target) && it->symlink_status().type() == std::filesystem::file_type::regular) {
            std::error_code ignored;
            removed += std::filesystem::remove(it->path(), ignored) ? 1 : 0;
        }
    }
    return removed;
}

} // namespace

std::size_t RemoveInterruptedWrites(const std::filesystem::path& path)
{
    // A bare file name has no parent path, and its folder is then the current one.
    return RemoveTemporaryFiles(path.parent_path().empty() ? "." : path.parent_path(), path.filename().string());
}

std::size_t RemoveInterruptedWritesIn(const std::filesystem::path& folder)
{
    return RemoveTemporaryFiles(folder, {});
}

std::error_code WriteNewFile(const std::filesystem::path& path, std::string_view bytes, mode_t mode)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // Returns before the unlink below, so a file that already existed is left untouched.
    if (fd < 0)
        return LastError();
    std::error_code error;
    // open() applies the umask; the caller asked for these bits exactly.
    if (::fchmod(fd, mode) != 0 || !WriteAll(fd, bytes))
        error = LastError();
    if (::close(fd) != 0 && !error)
        error = LastError();
    // O_EXCL has shown that this call created the file, so the deletion does not hit an older one.
    if (error)
        ::unlink(path.c_str());
    return error;
}

std::error_code AppendToFile(const std::filesystem::path& path, std::string_view bytes, mode_t mode)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, mode);
    if (fd < 0)
        return LastError();
    std::error_code error;
    // The size before the write is the point to cut back to: if 30 of 50 bytes reach a 100-byte
    // file, it returns to 100.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = LastError();
    } else if (!WriteAll(fd, bytes)) {
        error = LastError();
        // A record cut off by a full disk would spoil every append after it. Best effort: the
        // write's own error is the one reported.
        [[maybe_unused]] const int truncated = ::ftruncate(fd, st.st_size);
    }
    if (::close(fd) != 0 && !error)
        error = LastError();
    return error;
}

Expected<std::string, std::error_code> ReadFile(const std::filesystem::path& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Unexpected(LastError());
    struct stat st {};
    // Opening a folder read-only succeeds, so it has to be told apart here.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Unexpected(std::make_error_code(std::errc::is_a_directory));
    }
    std::string content;
    // Only a hint to save reallocations: files under /proc report size 0, so the loop reads until
    // the end regardless.
    if (st.st_size > 0)
        content.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Saved before close, which may change errno.
            auto error = LastError();
            ::close(fd);
            return Unexpected(error);
        }
        if (n == 0)
            break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

std::error_code EnsureDirectory(const std::filesystem::path& path, mode_t mode, ExistingFolder existing)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            return std::make_error_code(std::errc::not_a_directory);
        const mode_t current = st.st_mode & 07777;
        // Bits are only removed, never added: with mode 0700 an existing 0755 becomes 0700, while
        // 0600 stays as it is under mode 0755.
        if (existing == ExistingFolder::Tighten && (current & ~mode) != 0) {
            if (::chmod(path.c_str(), current & mode) != 0)
                return LastError();
        }
        return {};
    }
    if (errno != ENOENT)
        return LastError();

    const auto parent = path.parent_path();
    // The root is its own parent, which ends the recursion.
    if (!parent.empty() && parent != path) {
        // Missing parents get the same mode, but existing ones keep their permissions even when
        // the caller asked to tighten.
        if (auto error = EnsureDirectory(parent, mode, ExistingFolder::Keep))
            return error;
    }
    if (::mkdir(path.c_str(), mode) != 0) {
        // Starting over checks that the newcomer is a folder and applies `existing` to it.
        if (errno == EEXIST) // created by someone else meanwhile
            return EnsureDirectory(path, mode, existing);
        return LastError();
    }
    // mkdir applies the umask; the caller asked for these bits exactly.
    if (::chmod(path.c_str(), mode) != 0)
        return LastError();
    return {};
}

bool WildcardMatch(std::string_view name, std::string_view pattern)
{
    // Greedy matching with one back-track point (the last "*"): linear for the usual patterns and
    // never worse than name x pattern.
    std::size_t n = 0, p = 0;
    // starP is the last "*" seen, and starN the place in the name where the text after that star
    // is being tried.
    std::size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch the star takes in one more character and matching resumes behind it:
            // for "abcb" against "*b" the first "b" fails at "c", and the last one then matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the end match nothing, so "ab" fits "ab**".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace engine
