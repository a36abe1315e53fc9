#pragma once

#include <QObject>
#include <QString>
#include <optional>

// Key-value store for non-secret texts, kept between runs.
class Preferences : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual std::optional<QString> value(const QString& key) const = 0;
  virtual void setValue(const QString& key, const QString& value) = 0;
  virtual void remove(const QString& key) = 0;
  virtual void sync() = 0;  // flushes pending writes to disk
};
