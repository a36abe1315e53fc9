#pragma once

#include "state/navigator.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The top-level route stack of the application. It starts with the splash alone; the
// pages bind to the current route and re-read it whenever currentRouteChanged fires.
class AppRouter : public Navigator {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The router is created once by the application")
  Q_PROPERTY(QString currentPath READ currentPath NOTIFY currentRouteChanged)
  Q_PROPERTY(QString currentRouteName READ currentRouteName NOTIFY currentRouteChanged)
  Q_PROPERTY(QVariantMap currentArguments READ currentArguments NOTIFY currentRouteChanged)
  Q_PROPERTY(int depth READ depth NOTIFY currentRouteChanged)

public:
  enum class Move { Push, Replace, Pop, Reset };
  Q_ENUM(Move)

  explicit AppRouter(QObject* parent = nullptr);

  // Every route the application knows, in the order of its route table.
  static const QList<Route::Name>& routes();

  // Why a page cannot be built for the route, or "" when it can.
  static QString buildError(const Route& route);

  QString currentPath() const override;
  void push(const Route& route) override;
  void replace(const Route& route) override;
  void pop() override;
  void resetTo(const Route& route) override;
  const QList<Route>& stack() const override { return stack_; }

  const Route& currentRoute() const { return stack_.last(); }
  QString currentRouteName() const { return currentRoute().routeName(); }
  // What the current page is built with: the unlock page always gets
  // {validationType: "passcode", walletType: "centralized"}; other pages get nothing.
  QVariantMap currentArguments() const;
  int depth() const { return static_cast<int>(stack_.size()); }
  // The page of the route so named, relative to the presentation folder; "" for no route.
  Q_INVOKABLE static QString pageOf(const QString& routeName);

signals:
  // How the stack just changed and the route now on top, so that the window can animate it;
  // emitted just before currentRouteChanged.
  void moved(AppRouter::Move move, const QString& routeName);
  void currentRouteChanged();
  // A navigation was refused (a route that cannot be built, or a pop of the last page).
  void navigationFailed(const QString& reason);

private:
  bool accept(const Route& route);
  void announce(Move move);

  QList<Route> stack_;
};
