#pragma once

#include <QObject>

// The desktop's colour-scheme preference, and its changes while the program runs.
class DesktopAppearance : public QObject {
  Q_OBJECT
public:
  enum class ColorScheme { NoPreference, PreferDark, PreferLight };

  using QObject::QObject;
  // NoPreference until the desktop has answered, and where it has no such setting.
  virtual ColorScheme colorScheme() const = 0;

signals:
  void colorSchemeChanged();
};
