#pragma once

#include "presentation/screens/transactions/transaction_view_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the history page and its dialogs hold: the session's transaction view model (the
// session owns it, so the filters outlive the page).
class TransactionsPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(TransactionViewModel* viewModel READ viewModel CONSTANT)

public:
  explicit TransactionsPageState(QObject* parent = nullptr);
  TransactionViewModel* viewModel() const { return viewModel_; }

private:
  QPointer<TransactionViewModel> viewModel_;
};
