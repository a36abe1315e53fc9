#pragma once

// A development backend for tests that reach it through the client itself.

#include "data/api/backend_config.h"
#include "devserver_client.h"
#include "utilities/utils.h"

namespace devtest {

inline const QString Password = QStringLiteral("Secret#123");
inline const QString Passcode = QStringLiteral("123456");

// A mailed code that is not the one the backend sent (its last digit moved on by one).
inline QString anotherCode(const QString& code) {
  QString other = code;
  other[5] = QChar(u'0' + (code[5].digitValue() + 1) % 10);
  return other;
}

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
