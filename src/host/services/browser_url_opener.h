#pragma once

#include "platform/url_opener.h"

// Opens web addresses in the user's browser. Only http and https addresses with a host are
// opened: any other scheme (file, javascript, custom handlers) could start local programs
// or open local files, so it is refused and logged.
class BrowserUrlOpener : public UrlOpener {
  Q_OBJECT
public:
  using UrlOpener::UrlOpener;
  bool open(const QUrl& url) override;

  static bool isWebAddress(const QUrl& url);
};
