#pragma once

#include "platform/connectivity.h"

// Connectivity that reports what the test says: `kinds` is what a look finds now, report()
// also announces a change.
class ScriptedConnectivity : public Connectivity {
public:
  QList<Kind> current() const override { return kinds; }
  void report(const QList<Kind>& now) {
    kinds = now;
    emit changed(kinds);
  }
  QList<Kind> kinds{Kind::Wifi};
};
