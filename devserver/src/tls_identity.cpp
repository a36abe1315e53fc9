/*
 * Makes a self-signed P-256 certificate for localhost, or hands back the paths of the pair already
 * stored. The key and the certificate are built and signed in memory before either file is opened,
 * so a failure up to the signature leaves the disk untouched. Failed checks end in check, which
 * throws std::runtime_error.
 */
#include "tls_identity.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename T, void (*Free)(T*)> struct Deleter {
  void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;

void check(bool ok, const char* what) {
  if (!ok)
    throw std::runtime_error(std::string("certificate creation failed: ") + what);
}

void addExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is its own issuer and subject here; the "hash" value reads the public key
  // through this context.
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  check(ext != nullptr, value);
  // Position -1 appends. The certificate takes a copy, so ext is freed here.
  X509_add_ext(cert, ext, -1);
  X509_EXTENSION_free(ext);
}

// Opens path for writing with the given mode, creating or truncating it.
FILE* openWithMode(const std::filesystem::path& path, mode_t mode) {
  // The mode given to open counts only for a new file and is cut by the umask; fchmod then sets it
  // exactly, on an existing file too.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
  check(fd >= 0, "cannot write the certificate files");
  ::fchmod(fd, mode);
  FILE* file = ::fdopen(fd, "w");
  check(file != nullptr, "fdopen");
  return file;
}

} // namespace

TlsIdentity ensureTlsIdentity(const std::filesystem::path& dataDir) {
  TlsIdentity identity{dataDir / "cert.pem", dataDir / "key.pem", false};
  // A lone file is not reused, since a certificate fits only its own key: both are then made anew.
  if (std::filesystem::exists(identity.certificate) && std::filesystem::exists(identity.privateKey))
    return identity;

  KeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  check(key != nullptr, "key generation");

  CertPtr cert(X509_new());
  check(cert != nullptr, "X509_new");
  // Versions count from zero: 2 means X.509 version 3, which extensions need.
  X509_set_version(cert.get(), 2);
  unsigned char serial[16];
  check(RAND_bytes(serial, sizeof serial) == 1, "serial");
  BIGNUM* serialNumber = BN_bin2bn(serial, sizeof serial, nullptr);
  BN_clear_bit(serialNumber, 127); // keep the serial positive
  BN_to_ASN1_INTEGER(serialNumber, X509_get_serialNumber(cert.get()));
  BN_free(serialNumber);
  // Starting an hour back lets a client whose clock runs slightly behind accept it at once.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 60L * 60 * 24 * 825);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Velorapay development backend"), -1, -1, 0);
  // The name is copied, so both entries must be in place by now.
  X509_set_issuer_name(cert.get(), name);
  addExtension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
  addExtension(cert.get(), NID_basic_constraints, "critical,CA:FALSE");
  addExtension(cert.get(), NID_key_usage, "critical,digitalSignature");
  addExtension(cert.get(), NID_ext_key_usage, "serverAuth");
  // The hash is taken of the public key, so X509_set_pubkey has to come earlier.
  addExtension(cert.get(), NID_subject_key_identifier, "hash");
  check(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "signing");

  std::filesystem::create_directories(dataDir);
  FILE* keyFile = openWithMode(identity.privateKey, 0600);
  const bool keyWritten = PEM_write_PrivateKey(keyFile, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
  // Closed before the check, so that a throw does not leak the handle.
  std::fclose(keyFile);
  check(keyWritten, "writing key.pem");
  FILE* certFile = openWithMode(identity.certificate, 0644);
  const bool certWritten = PEM_write_X509(certFile, cert.get()) == 1;
  std::fclose(certFile);
  check(certWritten, "writing cert.pem");
  identity.created = true;
  return identity;
}
