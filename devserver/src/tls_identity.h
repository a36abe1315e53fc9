#pragma once

#include <filesystem>

// The server's self-signed certificate and key, kept in the data folder: created on first
// start (key.pem readable by the owner only), reused afterwards so that a client that was
// told to trust cert.pem keeps trusting it.
struct TlsIdentity {
  std::filesystem::path certificate;
  std::filesystem::path privateKey;
  bool created = false;
};

TlsIdentity ensureTlsIdentity(const std::filesystem::path& dataDir);
