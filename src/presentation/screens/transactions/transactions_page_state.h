#pragma once

#include "presentation/screens/page_state.h"
#include "presentation/screens/transactions/transaction_view_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the history page and its dialogs hold: the session's transaction view model (the
// session owns it, so the filters outlive the page).
class TransactionsPageState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(TransactionViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  TransactionViewModel* viewModel() const { return viewModel_; }

private:
  void attach(MyApp& app) override;

  QPointer<TransactionViewModel> viewModel_;
};
