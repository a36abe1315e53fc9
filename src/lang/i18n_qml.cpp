/*
 * Gives QML the translation lookup and the current locale, both taken from the shared
 * TranslationScope, whose change signal is passed on to the bindings.
 */
#include "lang/i18n_qml.h"

#include "lang/localization.h"
#include "lang/translation_scope.h"

#include <QJSEngine>

I18n::I18n(QJSEngine& engine) : QObject(&engine) {
  // The closure holds the object, so views can call t(key) as a plain function.
  const QJSValue bind =
      engine.evaluate(QStringLiteral("(function (i18n) { return function (key) { return i18n.lookup(key); }; })"));
  t_ = bind.call({engine.newQObject(this)});
  connect(&TranslationScope::instance(), &TranslationScope::localeChanged, this, &I18n::localeChanged);
}

I18n* I18n::create(QQmlEngine*, QJSEngine* jsEngine) {
  return new I18n(*jsEngine);
}

QString I18n::locale() const {
  return TranslationScope::instance().locale().name();
}

bool I18n::isRightToLeft() const {
  return TranslationScope::instance().isRightToLeft();
}

QString I18n::lookup(const QString& key) const {
  return i18n(key);
}
