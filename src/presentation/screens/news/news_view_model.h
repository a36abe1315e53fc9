#pragma once

#include "data/api/models/news_response.h"
#include "state/coroutine_guard.h"

class Repository;

#include <QAbstractListModel>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The news articles for the view: title, picture, address and age ("5 minutes ago"), the age
// written again whenever the view model says the clock or the language moved on.
class NewsListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the news view model owns it")
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
  enum Role { Title = Qt::UserRole + 1, Image, Url, Age };

  using QAbstractListModel::QAbstractListModel;

  void setArticles(QList<NewsModel> articles);
  void agesChanged();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

signals:
  void countChanged();

private:
  QList<NewsModel> articles_;
};

// The news page: the articles the backend supplies. One lives in each user session, so the
// articles of the last opening show at once while they are read again.
class NewsViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the user session owns it")
  Q_PROPERTY(NewsListModel* articles READ articles CONSTANT)
  Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
  // While the page is shown the ages are written again this often.
  static constexpr int AgeIntervalMs = 60000;

  explicit NewsViewModel(Repository& repository, QObject* parent = nullptr);

  NewsListModel* articles() { return &articles_; }
  // Whether a list has been received (until then the page shows nothing).
  bool loaded() const { return loaded_; }

  // The page is shown or left: while shown the ages follow the clock.
  Q_INVOKABLE void setShown(bool shown);
  // The unlock page is over the wallet: the ages rest until it is gone.
  void setCovered(bool covered);
  Q_INVOKABLE void refresh() { getNewsList(); }
  // Opens the article's address in the browser.
  Q_INVOKABLE bool openArticle(const QString& url);

  QCoro::Task<void> getNewsList();

signals:
  void loadedChanged();

private:
  Repository& repository_;
  NewsListModel articles_;
  bool loaded_ = false;
  RequestGenerations loads_;
  QTimer ageTimer_;
  bool shown_ = false;
  bool covered_ = false;
};

// The article grid's shape for a window width: 3 columns from 2058 wide, otherwise 1 on a
// mobile-size window and 2 on any other; cards 4.2 times as wide as high from 2058 wide and
// 4.7 times otherwise.
class NewsGrid : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

public:
  static constexpr double WideWindow = 2058;

  using QObject::QObject;
  Q_INVOKABLE static int columns(double windowWidth);
  Q_INVOKABLE static double aspect(double windowWidth);
};
