#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace vorlApp {

// The data folder of one run. Opening it makes it when it is missing (readable by the user
// alone), takes the advisory lock that keeps a second client off the same folder for as long as
// this object lives, removes the temporary files that an interrupted run of the stores left (in the
// folder and its subfolders), and
// finds out whether the folder can be written.
//
// Two clients on one folder would overwrite each other's sign-in and cache, so the second one is
// refused, told which process holds the folder.
class DataFolder {
public:
    static constexpr const char* LOCK_FILE = ".vorl.lock";

    enum class Access { Writable, ReadOnly };

    struct Opened {
        std::unique_ptr<DataFolder> folder;
        // Why the folder cannot be used at all (the run cannot go on); "" when `folder` is set.
        std::string error;
    };

    static Opened Open(const std::filesystem::path& path);

    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    Access GetAccess() const { return _access; }
    // Why the folder cannot be written ("Permission denied"); "" when it can.
    const std::string& WriteProblem() const { return _writeProblem; }
    std::size_t RemovedTemporaryFiles() const { return _removedTemporaryFiles; }

private:
    explicit DataFolder(std::filesystem::path path) : _path(std::move(path)) {}

    std::filesystem::path _path;
    int _lockFd = -1;
    Access _access = Access::Writable;
    std::string _writeProblem;
    std::size_t _removedTemporaryFiles = 0;
};

} // namespace vorlApp
