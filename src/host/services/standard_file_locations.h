#pragma once

#include "platform/file_locations.h"

// The user's pictures folder and the program's cache folder, as the desktop names them
// (XDG user directories); both are created when missing.
class StandardFileLocations : public FileLocations {
  Q_OBJECT
public:
  using FileLocations::FileLocations;
  QString picturesDir() const override;
  QString cacheDir() const override;
};
