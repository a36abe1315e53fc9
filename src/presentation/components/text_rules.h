#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The first character upper-cased, the rest unchanged; an empty text stays empty.
QString capitaliseFirst(const QString& text);

// The text rules the shared text controls apply before they show a text.
class TextRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

public:
  using QObject::QObject;

  Q_INVOKABLE QString shown(const QString& text, bool capitalise) const {
    return capitalise ? capitaliseFirst(text) : text;
  }
};
