#pragma once

#include "tls_identity.h"

#include <QObject>
#include <QThread>

#include <chrono>
#include <optional>
#include <string>

class QWebSocketServer;
class QWebSocket;

// The push gateway: a WebSocket endpoint (wss when the server runs with TLS) on its own
// port and thread. Protocol, one JSON text message each way:
//   client → {"register": {"token": "<token it was given before, or empty>"}}
//   gateway → {"token": "<push token>"}        (a known token is kept, anything else is replaced)
//   gateway → {"notification": {"title": "...", "body": "..."}}   for each message to that token
// The client gives the token to the backend as its "fcm_token" setting; transfers that
// arrive for the user are pushed to it.
class PushGateway {
public:
  PushGateway();
  ~PushGateway();
  PushGateway(const PushGateway&) = delete;
  PushGateway& operator=(const PushGateway&) = delete;

  // Listens on 127.0.0.1:port (0 picks a free one); returns the port. Throws on failure.
  int start(int port, const std::optional<TlsIdentity>& tls);
  // Thread-safe: sends the message to every connection registered with the token and
  // answers how many there were.
  int push(const std::string& token, const std::string& title, const std::string& body);
  // The same with a text of the caller's, sent as it is (tests send malformed messages).
  int pushRaw(const std::string& token, const std::string& text);
  // Thread-safe: closes every connection, as a gateway that goes away does; answers how many.
  int drop();
  // Thread-safe: closes each new connection until that time has passed (0: from now on none).
  void refuse(std::chrono::milliseconds period);

private:
  class Worker;
  QThread thread_;
  Worker* worker_ = nullptr;
};
