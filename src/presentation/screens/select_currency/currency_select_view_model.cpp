/*
 * Holds the session's full list and the part of it that is shown, and builds the view's rows from
 * the shown part at each read. A search starts from the full list again, so a shorter text brings
 * rows back.
 */
#include "presentation/screens/select_currency/currency_select_view_model.h"

#include "my_app.h"
#include "presentation/screens/select_currency/currency_rows.h"
#include "state/session_cubit.h"

CurrencySelectViewModel::CurrencySelectViewModel(const SessionCubit& sessionCubit, QObject* parent)
    : PageState(parent), all_(sessionCubit.session().currencyList), shown_(all_) {}

void CurrencySelectViewModel::attach(MyApp& app) {
  all_ = shown_ = app.blocProviders().sessionCubit().session().currencyList;
}

QVariantList CurrencySelectViewModel::rows() const {
  QVariantList rows;
  // The full list goes along, not the narrowed one, so a token's badge can still be looked up when
  // the search hides its network's own entry.
  for (const CurrencyModel& c : shown_)
    rows.append(currencyRow(c, all_));
  return rows;
}

QList<CurrencyModel> CurrencySelectViewModel::searchCurrency(const QString& text,
                                                             const QList<CurrencyModel>& currencies) {
  const QString wanted = text.toLower();
  QList<CurrencyModel> found;
  for (const CurrencyModel& c : currencies)
    if (c.coin.toLower().contains(wanted) || c.name.toLower().contains(wanted))
      found.append(c);
  return found;
}

void CurrencySelectViewModel::search(const QString& text) {
  shown_ = text.isEmpty() ? all_ : searchCurrency(text, all_);
  emit rowsChanged();
}
