/*
 * Looks up the standard folders and creates them, with missing parents, on each call, so one
 * deleted during the run is made again.
 */
#include "services/standard_file_locations.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString existing(QStandardPaths::StandardLocation location) {
  const QString path = QStandardPaths::writableLocation(location);
  QDir().mkpath(path);
  return path;
}
} // namespace

QString StandardFileLocations::picturesDir() const {
  return existing(QStandardPaths::PicturesLocation);
}

QString StandardFileLocations::cacheDir() const {
  return existing(QStandardPaths::CacheLocation);
}
