#pragma once

#include <QLoggingCategory>

// Backend traffic: command names, statuses and failures; never cookies, credentials,
// passcodes, passwords or bodies.
Q_DECLARE_LOGGING_CATEGORY(lcHttp)
