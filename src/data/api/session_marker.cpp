/*
 * Keeps the marker in one process-wide text, starting as Timeout and replaced by
 * setSessionMarker().
 */
#include "data/api/session_marker.h"

namespace {
QString& marker() {
  static QString value = QString::fromLatin1(SessionMarker::Timeout);
  return value;
}
} // namespace

QString sessionMarker() {
  return marker();
}

void setSessionMarker(const QString& value) {
  marker() = value;
}
