#pragma once

// A development backend for tests that reach it through the client itself.

#include "data/api/backend_config.h"
#include "devserver_client.h"
#include "utilities/utils.h"

namespace devtest {

// Codes may be mailed again at once: the client makes the user wait five minutes itself.
inline ServerOptions clientBackendOptions() {
  ServerOptions options;
  options.codeResendPauseSeconds = 0;
  return options;
}

// Sends the client's requests to the backend, trusting its certificate, on the real clock
// (the backend checks the "project" header against the current minute).
inline void pointClientAt(const Server& backend) {
  Utils::setClock({});
  BackendConfig::setCurrent(BackendConfig::fromValues(QString::fromStdString(backend->baseUrl() + "/"),
                                                      QString::fromStdString(backend->certificatePath())));
}

} // namespace devtest
