#pragma once

#include "presentation/screens/news/news_view_model.h"
#include "presentation/screens/page_state.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the news page holds: the session's news view model (the session owns it, so the
// articles of the last opening show at once).
class NewsPageState : public PageState {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(NewsViewModel* viewModel READ viewModel CONSTANT)

public:
  using PageState::PageState;
  NewsViewModel* viewModel() const { return viewModel_; }

private:
  void attach(MyApp& app) override;

  QPointer<NewsViewModel> viewModel_;
};
