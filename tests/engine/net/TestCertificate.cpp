#include "TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace enginetest {
namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::runtime_error(std::string("test certificate: ") + what + " failed");
}

template <class Write>
std::string ToPem(Write write)
{
    Owned<BIO, BIO_free_all> bio(BIO_new(BIO_s_mem()));
    Check(bio && write(bio.get()), "PEM encoding");
    char* data = nullptr;
    long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(size));
}

} // namespace

TestCertificate TestCertificate::SelfSigned(const std::string& subjectAltName)
{
    Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    Check(key != nullptr, "key generation");
    Owned<X509, X509_free> certificate(X509_new());
    X509* x = certificate.get();
    Check(X509_set_version(x, 2) == 1, "version");
    Check(ASN1_INTEGER_set(X509_get_serialNumber(x), 1) == 1, "serial");
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 24 * 3600);
    Check(X509_set_pubkey(x, key.get()) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("vorl test"), -1, -1, 0);
    Check(X509_set_issuer_name(x, name) == 1, "issuer");

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x, x, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, subjectAltName.c_str()},
             std::pair{NID_basic_constraints, "critical,CA:FALSE"}}) {
        Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
        Check(extension && X509_add_ext(x, extension.get(), -1) == 1, "extension");
    }
    Check(X509_sign(x, key.get(), EVP_sha256()) > 0, "signing");

    return {
        ToPem([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1; }),
        ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, x) == 1; }),
    };
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vorl-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TemporaryFolder::Write(const std::string& name, const std::string& contents) const
{
    auto path = _path / name;
    std::ofstream(path, std::ios::binary) << contents;
    return path.string();
}

} // namespace enginetest
