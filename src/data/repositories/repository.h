#pragma once

#include "data/api/apis/authentication_api.h"
#include "data/api/apis/customers_api.h"

// The one way screens and view models reach the backend: one facade of each kind,
// fixed at construction, for the whole run.
class Repository {
public:
  Repository() : authenticationApi_(*this), customersApi_(*this) {}
  Repository(const Repository&) = delete;
  Repository& operator=(const Repository&) = delete;

  AuthenticationApi& authenticationApi() { return authenticationApi_; }
  CustomersApi& customersApi() { return customersApi_; }

private:
  AuthenticationApi authenticationApi_;
  CustomersApi customersApi_;
};
