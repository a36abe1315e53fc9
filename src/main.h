#pragma once

#include <QCoro/QCoroTask>

class QQuickView;

// The application logic's entry point, run by the host once the window exists and the
// platform services are registered. It prepares the window, reads the preferred language,
// opens the stores early and mounts the application in the view. Completes once the
// application is mounted; the window is shown when its page is ready.
QCoro::Task<void> velorapayMain(QQuickView& view);
