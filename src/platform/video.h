#pragma once

#include <QObject>

// Whether this machine can decode and play the bundled film; the page itself plays it
// with Qt Multimedia.
class Video : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual bool canPlay() const = 0;
};
