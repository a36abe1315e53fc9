#pragma once

#include "presentation/screens/news/news_view_model.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// What the news page holds: the session's news view model (the session owns it, so the
// articles of the last opening show at once).
class NewsPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(NewsViewModel* viewModel READ viewModel CONSTANT)

public:
  explicit NewsPageState(QObject* parent = nullptr);
  NewsViewModel* viewModel() const { return viewModel_; }

private:
  QPointer<NewsViewModel> viewModel_;
};
