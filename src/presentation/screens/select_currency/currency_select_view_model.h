#pragma once

#include "data/models/currency_model.h"
#include "presentation/screens/page_state.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class SessionCubit;

// The currency picker's rows: the session's currencies when it opens, narrowed by the search.
// Made by the picker's dialog and owned by it.
class CurrencySelectViewModel : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
  // Without an application (a page drawn on its own) the list is empty.
  using PageState::PageState;
  CurrencySelectViewModel(const SessionCubit& sessionCubit, QObject* parent = nullptr);

  QVariantList rows() const;
  const QList<CurrencyModel>& currencies() const { return shown_; }

  // The currencies whose coin or name contains the text, any case, in list order.
  static QList<CurrencyModel> searchCurrency(const QString& text, const QList<CurrencyModel>& currencies);
  // An empty text shows every currency again.
  Q_INVOKABLE void search(const QString& text);

signals:
  void rowsChanged();

private:
  void attach(MyApp& app) override;
  QList<CurrencyModel> all_;
  QList<CurrencyModel> shown_;
};
