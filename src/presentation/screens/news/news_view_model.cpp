/*
 * Loads the news articles, offers them as a list model and keeps their ages current. setShown()
 * and setCovered() together decide whether the age timer runs; a tick or a change of language
 * makes the list announce its Age role alone. getNewsList() swaps the list only once a reply is
 * in, so earlier articles stay visible during a reload. NewsGrid stands apart and derives the
 * grid's shape from the window width.
 */
#include "presentation/screens/news/news_view_model.h"

#include "data/repositories/repository.h"
#include "lang/translation_scope.h"
#include "responsive.h"
#include "utilities/overlay_scope.h"
#include "utilities/utils.h"

void NewsListModel::setArticles(QList<NewsModel> articles) {
  const bool countChanges = articles.size() != articles_.size();
  beginResetModel();
  articles_ = std::move(articles);
  endResetModel();
  if (countChanges)
    emit countChanged();
}

void NewsListModel::agesChanged() {
  // data() works out the age on each read, so announcing the role is enough to renew the text. An
  // empty list has no first row to name.
  if (!articles_.isEmpty())
    emit dataChanged(index(0), index(int(articles_.size()) - 1), {Age});
}

int NewsListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(articles_.size());
}

QVariant NewsListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const NewsModel& a = articles_.at(index.row());
  switch (role) {
  case Title:
  case Qt::DisplayRole:
    return a.title;
  case Image:
    return a.imageUrl;
  case Url:
    return a.newsUrl;
  case Age:
    return Utils::getNewsDifferenceDate(a.date);
  default:
    return {};
  }
}

QHash<int, QByteArray> NewsListModel::roleNames() const {
  return {{Title, "title"}, {Image, "image"}, {Url, "url"}, {Age, "age"}};
}

NewsViewModel::NewsViewModel(Repository& repository, QObject* parent)
    : QObject(parent), repository_(repository), articles_(this) {
  ageTimer_.setInterval(AgeIntervalMs);
  connect(&ageTimer_, &QTimer::timeout, &articles_, &NewsListModel::agesChanged);
  // "5 minutes ago" is written in the language on show.
  connect(&TranslationScope::instance(), &TranslationScope::localeChanged, &articles_, &NewsListModel::agesChanged);
}

void NewsViewModel::setShown(bool shown) {
  shown_ = shown;
  if (!shown) {
    ageTimer_.stop();
    return;
  }
  // A page shown while covered leaves the timer to setCovered(false).
  if (!covered_)
    ageTimer_.start();
  articles_.agesChanged();
  getNewsList();
}

void NewsViewModel::setCovered(bool covered) {
  covered_ = covered;
  if (covered) {
    // shown_ is kept, so uncovering knows whether to start the timer again.
    ageTimer_.stop();
  } else if (shown_ && !ageTimer_.isActive()) {
    ageTimer_.start();
    articles_.agesChanged();
  }
}

bool NewsViewModel::openArticle(const QString& url) {
  return Utils::launchURL(url);
}

QCoro::Task<void> NewsViewModel::getNewsList() {
  CoroutineGuard guard(this, repository_, &loads_);
  std::optional<OverlayScope> overlay;
  // Only loads before the first received list show the overlay; it lasts until the coroutine ends,
  // the wait included.
  if (!loaded_)
    overlay.emplace();
  NewsResponse reply = co_await repository_.customersApi().getNewsData();
  // The guard is asked before any member is used again after the wait.
  if (!guard)
    co_return;
  // The list is filled before loadedChanged, so listeners find the articles in place.
  articles_.setArticles(std::move(reply.data));
  if (!loaded_) {
    loaded_ = true;
    emit loadedChanged();
  }
}

int NewsGrid::columns(double windowWidth) {
  if (windowWidth >= WideWindow)
    return 3;
  return Responsive::widthClass(windowWidth) == Responsive::WidthClass::Mobile ? 1 : 2;
}

double NewsGrid::aspect(double windowWidth) {
  return windowWidth >= WideWindow ? 4.2 : 4.7;
}
