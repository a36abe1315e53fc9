/*
 * Defines the logging category that backend traffic is written under.
 */
#include "data/api/http_log.h"

Q_LOGGING_CATEGORY(lcHttp, "velorapay.http")
