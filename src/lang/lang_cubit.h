#pragma once

#include "utilities/state_holder.h"

#include <QLocale>
#include <variant>

struct LangInitial {
  QLocale locale;
  bool operator==(const LangInitial&) const = default;
};

struct LangUpdateState {
  QLocale locale;
  bool operator==(const LangUpdateState&) const = default;
};

using LangState = std::variant<LangInitial, LangUpdateState>;

// The language the user chose. The application rebuilds on every published language state;
// the translation scope follows localeSelected.
class LangCubit : public StateHolder<LangState> {
  Q_OBJECT
public:
  // initial: the translation scope's locale at start.
  explicit LangCubit(QLocale initial, QObject* parent = nullptr);

  QLocale locale() const;

  // Publishes the locale, then hands it to the translation scope.
  void onUpdateLanguage(const QLocale& locale);

signals:
  // Emitted on every onUpdateLanguage, after the state is published, even for the locale
  // already shown; the translation scope rebuilds only when its locale actually changes.
  void localeSelected(const QLocale& locale);
};
