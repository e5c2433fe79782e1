#pragma once
// A throwaway self-signed certificate with its key, made in memory for one
// test server. Names are the DNS names and IP addresses it is valid for.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <string>
#include <vector>

namespace engine::test {

class TestCertificate {
  public:
    TestCertificate(const std::vector<std::string>& dnsNames,
                    const std::vector<std::string>& ipAddresses);
    ~TestCertificate();
    TestCertificate(const TestCertificate&) = delete;
    TestCertificate& operator=(const TestCertificate&) = delete;

    X509* Certificate() const { return certificate_; }
    EVP_PKEY* Key() const { return key_; }
    // Writes the certificate in PEM form (usable as a trusted-certificates file).
    void WritePem(const std::filesystem::path& path) const;

  private:
    EVP_PKEY* key_ = nullptr;
    X509* certificate_ = nullptr;
};

}  // namespace engine::test
