#pragma once

#include <QQmlNetworkAccessManagerFactory>

class QQmlEngine;

// How the window's images reach the backend's pictures (coin icons, news pictures): http
// and https only (any other scheme fails), trusting the backend's extra certificate besides
// the system's as the transport does, and kept in a disk cache in the user's cache folder so
// that the next start draws them at once. Image items load asynchronously, so the window
// never waits; a failed load is the image's Error status, for the view to draw a stand-in.
class NetworkImages : public QQmlNetworkAccessManagerFactory {
public:
  // Called by the engine, on any of its loading threads.
  QNetworkAccessManager* create(QObject* parent) override;

  // Makes the engine load its network images through this factory (one for the process).
  static void install(QQmlEngine& engine);
};
