#pragma once

#include "presentation/screens/market/market_view_model.h"
#include "presentation/screens/page_state.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the market page holds: the session's market view model (the session owns it, so the
// list, its order and the chosen coin outlive the page).
class MarketPageState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(MarketViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  MarketViewModel* viewModel() const { return viewModel_; }

private:
  void attach(MyApp& app) override;

  QPointer<MarketViewModel> viewModel_;
};
