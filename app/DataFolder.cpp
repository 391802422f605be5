#include "app/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/platform/Files.h"

namespace vorlApp {
namespace {

std::string ErrnoText(int error)
{
    return std::generic_category().message(error);
}

// Whether a file can be made in the folder. Asking access(2) is not enough: root passes it on a
// folder that is read-only for everyone else yet cannot write to a read-only mount or an
// immutable folder.
std::string WriteProbe(const std::filesystem::path& folder)
{
    std::string name = (folder / ".vorl-probe-XXXXXX").string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return ErrnoText(errno);
    ::close(fd);
    ::unlink(name.c_str());
    return {};
}

// The process id that the holder of the lock wrote into the lock file; 0 when there is none.
long HolderPid(int fd)
{
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return pid > 0 ? pid : 0;
}

} // namespace

DataFolder::Opened DataFolder::Open(const std::filesystem::path& path)
{
    if (path.empty())
        return {nullptr, "the data folder name is empty"};
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        std::filesystem::create_directories(path, error);
        if (error)
            return {nullptr, fmt::format("the data folder {} cannot be made: {}", path.string(), error.message())};
        // The folder holds the sign-in.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    }
    if (!std::filesystem::is_directory(path, error))
        return {nullptr, fmt::format("the data folder {} is not a folder", path.string())};

    std::unique_ptr<DataFolder> folder(new DataFolder(path));
    const std::string lockPath = (path / LOCK_FILE).string();
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    const bool lockWritable = fd >= 0;
    if (fd < 0)
        fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    // A folder where not even the lock file can be made is read-only to every client: sharing it
    // cannot damage anything.
    if (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int lockError = errno;
            const long holder = HolderPid(fd);
            ::close(fd);
            if (lockError == EWOULDBLOCK)
                return {nullptr,
                    holder ? fmt::format("the data folder {} is in use by another vorl (process {}); one client per data folder",
                                 path.string(), holder)
                           : fmt::format("the data folder {} is in use by another vorl; one client per data folder",
                                 path.string())};
            return {nullptr, fmt::format("the data folder {} cannot be locked: {}", path.string(), ErrnoText(lockError))};
        }
        folder->_lockFd = fd;
        if (lockWritable) {
            // The pid only serves the message of a second client: a failed write changes nothing else.
            const std::string pid = fmt::format("{}\n", ::getpid());
            [[maybe_unused]] const bool written
                = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
        }
    }

    folder->_writeProblem = WriteProbe(path);
    if (!folder->_writeProblem.empty()) {
        folder->_access = Access::ReadOnly;
        return {std::move(folder), {}};
    }
    // Held by this run alone now, so nothing else can be writing them. The stores keep their
    // files in the folder and in folders of their own inside it.
    folder->_removedTemporaryFiles = engine::RemoveInterruptedWritesIn(path);
    for (std::filesystem::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (it->symlink_status().type() == std::filesystem::file_type::directory)
            folder->_removedTemporaryFiles += engine::RemoveInterruptedWritesIn(it->path());
    }
    return {std::move(folder), {}};
}

DataFolder::~DataFolder()
{
    if (_lockFd >= 0)
        ::close(_lockFd);
}

} // namespace vorlApp
