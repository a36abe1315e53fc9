/*
 * Interface that supplies the application's name and version as texts.
 */
#pragma once

#include <QObject>
#include <QString>

class PackageInfo : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual QString appName() const = 0;
  virtual QString version() const = 0;
};
