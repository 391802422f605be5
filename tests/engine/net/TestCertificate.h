#pragma once

#include <filesystem>
#include <string>

namespace enginetest {

// A self-signed certificate and its key, made at test time (P-256, valid from an hour ago for a day).
struct TestCertificate {
    std::string keyPem;
    std::string certificatePem;

    // subjectAltName as OpenSSL writes it, e.g. "DNS:localhost,IP:127.0.0.1".
    static TestCertificate SelfSigned(const std::string& subjectAltName);
};

// A fresh folder under the system's temporary folder, removed with its contents at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Writes a file into the folder and returns its path.
    std::string Write(const std::string& name, const std::string& contents) const;

private:
    std::filesystem::path _path;
};

} // namespace enginetest
