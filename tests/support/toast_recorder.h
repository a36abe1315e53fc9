#pragma once

#include "utilities/toast_service.h"

#include <QList>
#include <QObject>
#include <QString>
#include <ostream>

struct RecordedToast {
  QString message;
  int level;
  bool operator==(const RecordedToast&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const RecordedToast& toast) {
    return out << '{' << toast.message.toStdString() << ", " << toast.level << '}';
  }
};

// Every toast asked for while it lives, in order. It is its own connection context, so a
// view model that outlives a test cannot reach a finished fixture.
class ToastRecorder : public QObject {
public:
  ToastRecorder() {
    connect(&fToast(), &ToastService::requested, this, [this](const QString& message, int level) {
      toasts.append({message, level});
    });
  }
  QStringList messages() const {
    QStringList list;
    for (const RecordedToast& toast : toasts)
      list << toast.message;
    return list;
  }
  QList<RecordedToast> toasts;
};
