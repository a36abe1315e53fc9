#pragma once

#include <QObject>
#include <QString>

// Hands a file and an accompanying text to whatever the desktop offers for sharing.
class Share : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual void shareFile(const QString& filePath, const QString& text) = 0;
};
