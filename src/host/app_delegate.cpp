/*
 * Hangs itself on the application and sets its quit rule.
 */
#include "app_delegate.h"

#include <QGuiApplication>

AppDelegate::AppDelegate(QGuiApplication& application) : QObject(&application) {
  application.setQuitOnLastWindowClosed(applicationShouldTerminateAfterLastWindowClosed());
}
