#pragma once

#include "platform/preferences.h"

#include <QHash>
#include <QStringList>

// The preference store in memory, with a log of the writes in their order.
class MemoryPreferences : public Preferences {
public:
  std::optional<QString> value(const QString& key) const override {
    return values.contains(key) ? std::optional(values.value(key)) : std::nullopt;
  }
  void setValue(const QString& key, const QString& value) override {
    values.insert(key, value);
    log.append(key + "=" + value);
  }
  void remove(const QString& key) override {
    values.remove(key);
    log.append("-" + key);
  }
  void sync() override { log.append(QStringLiteral("sync")); }

  QHash<QString, QString> values;
  QStringList log;
};
