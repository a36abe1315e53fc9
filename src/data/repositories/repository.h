#pragma once

#include "data/api/apis/authentication_api.h"
#include "data/api/apis/customers_api.h"
#include "data/api/session_events.h"

#include <memory>

// The one way screens and view models reach the backend: one facade of each kind,
// fixed at construction, for the whole run.
class Repository {
public:
  Repository() : authenticationApi_(*this), customersApi_(*this) {}
  // Every answer still on its way belongs to a session that has ended.
  ~Repository() { ++*session_; }
  Repository(const Repository&) = delete;
  Repository& operator=(const Repository&) = delete;

  AuthenticationApi& authenticationApi() { return authenticationApi_; }
  CustomersApi& customersApi() { return customersApi_; }

  // The session whose requests are sent now, set by the sessions at every boundary. Every
  // request holds this shared value from its start, and an answer that arrives after its session
  // ended is dropped whole (cookie, expiry report and data), so a late answer never acts on the
  // next account. The value outlives the repository: an answer that comes after the
  // application went is dropped as well.
  std::shared_ptr<const quint64> session() const { return session_; }
  void setSession(quint64 serial) { *session_ = serial; }
  // What the transport saw of the current session (an expiry), for the sessions to act on.
  SessionEvents& sessionEvents() { return sessionEvents_; }

private:
  std::shared_ptr<quint64> session_ = std::make_shared<quint64>(0);
  SessionEvents sessionEvents_;
  AuthenticationApi authenticationApi_;
  CustomersApi customersApi_;
};
