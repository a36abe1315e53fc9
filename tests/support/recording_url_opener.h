#pragma once

#include "platform/url_opener.h"

#include <QList>
#include <QUrl>

// A browser stand-in that keeps the addresses it was asked to open.
class RecordingUrlOpener : public UrlOpener {
public:
  bool open(const QUrl& url) override {
    opened.append(url);
    return true;
  }
  QList<QUrl> opened;
};
