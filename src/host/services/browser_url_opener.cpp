/*
 * Hands a URL to the desktop only after the scheme and host check; false means either refused or
 * not opened.
 */
#include "services/browser_url_opener.h"

#include <QDesktopServices>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUrlOpener, "velorapay.urls")

bool BrowserUrlOpener::isWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

bool BrowserUrlOpener::open(const QUrl& url) {
  if (!isWebAddress(url)) {
    // Only the scheme is logged, which keeps the rest of a refused address out of the log.
    qCWarning(lcUrlOpener) << "refused to open an address that is not a web address, scheme:" << url.scheme();
    return false;
  }
  if (QDesktopServices::openUrl(url))
    return true;
  qCWarning(lcUrlOpener) << "the desktop could not open" << url.toDisplayString();
  return false;
}
