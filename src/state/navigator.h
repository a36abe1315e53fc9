#pragma once

#include "state/routes.h"

#include <QList>
#include <QObject>

// The top-level route stack as the rest of App sees it. The application's router
// implements it; tests may use the real one or their own.
class Navigator : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  virtual QString currentPath() const = 0;
  virtual void push(const Route& route) = 0;
  virtual void replace(const Route& route) = 0; // the top route gives way to this one
  virtual void pop() = 0;
  // Everything on the stack gives way to this one route: a session boundary, after which no
  // page of the session before stays alive beneath.
  virtual void resetTo(const Route& route) = 0;
  // The routes open, the top one last.
  virtual const QList<Route>& stack() const = 0;
};
