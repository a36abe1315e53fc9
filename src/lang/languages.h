#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

// One language the client offers: its name in itself, its English name and its locale code
// (language, underscore, country: what is stored as the preferred language and sent to the
// backend).
class LanguageModel {
  Q_GADGET
  Q_PROPERTY(QString nativeName MEMBER nativeName CONSTANT)
  Q_PROPERTY(QString englishName MEMBER englishName CONSTANT)
  Q_PROPERTY(QString code MEMBER code CONSTANT)

public:
  QString nativeName;
  QString englishName;
  QString code;

  QLocale locale() const { return QLocale(code); }
  bool operator==(const LanguageModel&) const = default;
};

// The seven languages, in the order the language page lists them.
const QList<LanguageModel>& supportedLanguages();
