#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() : TempDir(std::filesystem::temp_directory_path()) {}
    explicit TempDir(const std::filesystem::path& base)
    {
        std::string pattern = (base / "vorl-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "mkdtemp");
        _path = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        // A test may have taken the owner's rights away; give them back so removal works.
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
            std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

    // /dev/shm where there is one, else the temporary folder: for tests that write and sync
    // thousands of files and test what a killed process leaves, which the disk does not change.
    static std::filesystem::path MemoryBacked()
    {
        std::error_code error;
        return std::filesystem::is_directory("/dev/shm", error) ? std::filesystem::path("/dev/shm")
                                                                : std::filesystem::temp_directory_path();
    }

private:
    std::filesystem::path _path;
};

} // namespace testing_support
