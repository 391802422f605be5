#include "app/DataFolder.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

bool IsAlive(long pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// The process that holds the flock of the file open on fd, as the kernel lists it in /proc/locks
// ("1: FLOCK  ADVISORY  WRITE 4711 fe:00:1234 0 EOF": maj:min in hex, then the inode); 0 when it
// is not listed there.
long FlockHolder(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return 0;
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, device;
        long pid = 0;
        fields >> number >> kind;
        // A waiter's line has "->" before its kind.
        if (kind == "->")
            continue;
        if (kind != "FLOCK" || !(fields >> mode >> access >> pid >> device))
            continue;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(device.c_str(), "%x:%x:%llu", &major, &minor, &inode) != 3)
            continue;
        if (major == ::major(st.st_dev) && minor == ::minor(st.st_dev) && inode == st.st_ino)
            return pid;
    }
    return 0;
}

// The process that holds the lock: the kernel's word, else the pid the holder wrote into the lock
// file while that process lives (a folder the holder could not write still has the pid of an
// earlier run in it); 0 when neither names one.
long HolderPid(int fd)
{
    if (const long holder = FlockHolder(fd))
        return holder;
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return 0;
    char* end = nullptr;
    const long pid = std::strtol(text, &end, 10);
    return IsAlive(pid) ? pid : 0;
}

// Makes the folder and each missing one above it readable by the user alone: they lead to the
// sign-in.
std::error_code MakeFolders(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path parent = path.parent_path();
    if (!parent.empty() && parent != path && !std::filesystem::exists(parent, error)) {
        if (auto failed = MakeFolders(parent))
            return failed;
    }
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return {errno, std::generic_category()};
    return {};
}

} // namespace

DataFolder::Opened DataFolder::Open(const std::filesystem::path& path)
{
    if (path.empty())
        return {nullptr, "the data folder name is empty"};
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        error = MakeFolders(path);
        if (error)
            return {nullptr, fmt::format("the data folder {} cannot be made: {}", path.string(), error.message())};
        // The folder holds the sign-in; mkdir's mode is narrowed by the umask only.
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
