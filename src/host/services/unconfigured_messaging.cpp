/*
 * Covers messaging where no push gateway exists: the code here writes a log line and contacts
 * nothing.
 */
#include "services/unconfigured_messaging.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcMessaging, "velorapay.messaging")

void UnconfiguredMessagingSetup::initialize() {
  qCInfo(lcMessaging) << "no push gateway configured; push messaging stays off";
}

void UnconfiguredPushMessaging::start(const QString&) {
  qCInfo(lcMessaging) << "no push gateway configured; no token and no messages will arrive";
}
