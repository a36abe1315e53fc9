#pragma once

#include <filesystem>
#include <string>
#include <vector>

// How one run of the development backend is set up (command line, or a test's fixture).
struct ServerOptions {
  int port = 8443;   // 0 picks a free port
  int pushPort = -1; // -1: port + 1 (a free one when port is 0)
  std::filesystem::path dataDir = "devserver-data";
  bool reset = false;              // forget accounts, sessions and mail (the certificate stays)
  bool plainHttp = false;          // loopback only either way
  int sessionIdleSeconds = 900;    // a session unused this long reports "session timeout"
  int codeResendPauseSeconds = 60; // a new e-mail code for the same address at most this often
  double demoBalanceUsd = 1000.0;  // opening value, in dollars, of each currency of a new wallet
  bool fastHash = false;           // lightest password-hash limits: for tests only
  int marketDriftSeconds = 0;      // the market moves on an hour this often (0: only when stepped)
  int threads = 16;
};

// Parses the command line; throws std::invalid_argument with a usage line on bad input.
ServerOptions parseOptions(const std::vector<std::string>& args);

extern const char* const kUsage;
extern const char* const kHelp; // what each option does, after the usage line
