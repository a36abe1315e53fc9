#pragma once

#include "platform/messaging_setup.h"
#include "platform/push_messaging.h"

// This build has no push gateway to set up: the application sees messaging as not
// configured (and says so once), never starts it, receives no token and no message, and runs
// without push notifications.
class UnconfiguredMessagingSetup : public MessagingSetup {
  Q_OBJECT
public:
  using MessagingSetup::MessagingSetup;
  bool isConfigured() const override { return false; }
  void initialize() override {}
};

class UnconfiguredPushMessaging : public PushMessaging {
  Q_OBJECT
public:
  using PushMessaging::PushMessaging;
  bool isConfigured() const override { return false; }
  QString token() const override { return {}; }
  void start(const QString&) override {}
  void deleteToken() override {}
};
