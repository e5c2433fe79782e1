/*
 * Builds a P-256 key and an X.509 certificate signed with that same key, using OpenSSL. The
 * constructor fills in the fields and extensions first and signs last, because the signature
 * covers all of them. The object owns both handles, so the pointers from Certificate and Key are
 * valid only during its lifetime.
 */
#include "support/TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <stdexcept>

namespace engine::test {
namespace {

void AddExtension(X509* certificate, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject here, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (extension == nullptr) throw std::runtime_error("bad certificate extension " + value);
    // X509_add_ext stores a copy, so the local extension is still ours to free; -1 appends it at
    // the end.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// Builds OpenSSL's list syntax, for example DNS:localhost,IP:127.0.0.1. The comma is added only
// once something stands before it.
std::string SubjectAltNames(const std::vector<std::string>& dnsNames,
                            const std::vector<std::string>& ipAddresses) {
    std::string names;
    for (const std::string& name : dnsNames)
        names += (names.empty() ? "" : ",") + ("DNS:" + name);
    for (const std::string& ip : ipAddresses)
        names += (names.empty() ? "" : ",") + ("IP:" + ip);
    return names;
}

}  // namespace

TestCertificate::TestCertificate(const std::vector<std::string>& dnsNames,
                                 const std::vector<std::string>& ipAddresses) {
    key_ = EVP_EC_gen("P-256");
    certificate_ = X509_new();
    if (key_ == nullptr || certificate_ == nullptr) throw std::runtime_error("no certificate");
    // Versions are stored counting from zero, so 2 means X.509 v3, the version that allows
    // extensions.
    X509_set_version(certificate_, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
    // Starting an hour in the past tolerates small clock differences; the certificate ends 24
    // hours from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate_), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate_), 24 * 3600);
    X509_set_pubkey(certificate_, key_);
    X509_NAME* name = X509_get_subject_name(certificate_);
    const std::string commonName = dnsNames.empty() ? "tessaly test" : dnsNames.front();
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1,
                               0);
    // The same name as issuer and subject makes it self-issued. The name is copied, so the common
    // name must be in place before this call.
    X509_set_issuer_name(certificate_, name);
    // CA:TRUE with keyCertSign lets a client that loads the PEM file accept this certificate as
    // its own root.
    AddExtension(certificate_, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(certificate_, NID_key_usage, "critical,digitalSignature,keyCertSign");
    AddExtension(certificate_, NID_ext_key_usage, "serverAuth");
    AddExtension(certificate_, NID_subject_alt_name, SubjectAltNames(dnsNames, ipAddresses));
    // X509_sign returns the signature's size, and zero on failure.
    if (X509_sign(certificate_, key_, EVP_sha256()) == 0) {
        throw std::runtime_error("could not sign the test certificate");
    }
}

TestCertificate::~TestCertificate() {
    // Both free functions accept null, and the certificate holds its own reference to the public
    // key, so their order does not matter.
    X509_free(certificate_);
    EVP_PKEY_free(key_);
}

void TestCertificate::WritePem(const std::filesystem::path& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) throw std::runtime_error("cannot write " + path.string());
    // The result is kept until the file is closed, so a failed write does not leave it open. Only
    // the certificate is written, not the key.
    const bool written = PEM_write_X509(file, certificate_) == 1;
    std::fclose(file);
    if (!written) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace engine::test
