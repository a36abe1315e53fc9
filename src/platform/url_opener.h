/*
 * Interface for asking the platform to open a URL, reporting a bool result.
 */
#pragma once

#include <QObject>
#include <QUrl>

class UrlOpener : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual bool open(const QUrl& url) = 0;
};
