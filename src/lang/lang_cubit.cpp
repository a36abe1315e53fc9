/*
 * Holds the chosen language as a published state and announces each choice to listeners.
 */
#include "lang/lang_cubit.h"

LangCubit::LangCubit(QLocale initial, QObject* parent)
    : StateHolder<LangState>(LangInitial{std::move(initial)}, parent) {}

QLocale LangCubit::locale() const {
  // Works for either state because both have a locale field.
  return std::visit([](const auto& s) { return s.locale; }, state());
}

void LangCubit::onUpdateLanguage(const QLocale& locale) {
  publish(LangUpdateState{locale});
  emit localeSelected(locale);
}
