#pragma once

#include "options.h"

#include <memory>
#include <string>

// One running development backend: the command endpoint with its pictures and pages, the
// test controls and the push gateway, all on loopback. Used by main() and by the tests.
class DevServer {
public:
  explicit DevServer(ServerOptions options);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Opens the data folder, binds both ports and starts serving on background threads.
  void start();
  void stop();

  int port() const;
  int pushPort() const;
  std::string baseUrl() const;      // https://127.0.0.1:<port> (http with --http)
  std::string controlToken() const; // also in <data>/control-token
  std::string certificatePath() const;

private:
  struct State;
  std::unique_ptr<State> state_;
};
