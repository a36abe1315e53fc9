/*
 * Interface through which the program asks the platform for its pictures and cache directories.
 */
#pragma once

#include <QObject>
#include <QString>

class FileLocations : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual QString picturesDir() const = 0;
  virtual QString cacheDir() const = 0;
};
