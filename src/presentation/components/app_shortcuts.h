#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The application's keyboard shortcuts, declared once: the pages bind their Shortcut items to
// these, and the "Keyboard shortcuts" list shows the same. Escape stays unbound here: each
// dialog decides what it does.
class AppShortcuts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QStringList refresh READ refresh CONSTANT)
  Q_PROPERTY(QStringList search READ search CONSTANT)
  Q_PROPERTY(QStringList hideBalances READ hideBalances CONSTANT)
  Q_PROPERTY(QStringList pages READ pages CONSTANT)
  Q_PROPERTY(QStringList help READ help CONSTANT)
  Q_PROPERTY(QStringList quit READ quit CONSTANT)
  Q_PROPERTY(QVariantList rows READ rows CONSTANT)

public:
  static AppShortcuts* create(QQmlEngine*, QJSEngine*);

  static QStringList refresh() { return {QStringLiteral("F5"), QStringLiteral("Ctrl+R")}; }
  static QStringList search() { return {QStringLiteral("Ctrl+F")}; }
  static QStringList hideBalances() { return {QStringLiteral("Ctrl+H")}; }
  // One per page of the side menu, in its order: Ctrl+1 to Ctrl+6.
  static QStringList pages();
  static QStringList help() { return {QStringLiteral("F1")}; }
  static QStringList quit() { return {QStringLiteral("Ctrl+Q")}; }

  // What the list shows, in its order: {action (a key of the catalogue), page (a key, for
  // "Go to %s"; else empty), keys (as this desktop writes them)}.
  static QVariantList rows();

private:
  AppShortcuts() = default;
};
