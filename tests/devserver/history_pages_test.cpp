// The transaction history and a currency's details, driven through the real pages against a
// development backend holding a seeded history.

#include "access_pages_fixture.h"
#include "presentation/screens/currency_details/currency_details_view_model.h"
#include "presentation/screens/transactions/transaction_view_model.h"

#include <QAccessible>
#include <QFile>
#include <QSet>

using namespace pagetest;

namespace {

class HistoryPages : public AccessPages {
public:
  // Ann, with one transaction, signed in on the history page or Bitcoin's details over Home.
  void annOnHistory() {
    annWithATransaction();
    openHistory(AnnEmail);
    ASSERT_TRUE(waitListed(1));
  }
  void annOnBitcoinsDetails() {
    annWithATransaction();
    startAtEntryPage();
    signInOnThePage(AnnEmail);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return pageShown("dashboardPage") && item("currencyRow:BTC") && !UiServices::instance().busyShown(); },
        20000));
    click("currencyRow:BTC");
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("currencyDetailsDialog"); }, 5000));
    const auto rows = [&] { return item("currencyDetailsRows")->property("count").toInt(); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows() == 1 && !UiServices::instance().busyShown(); }, 20000))
        << rows() << " rows";
  }
  void annWithATransaction() {
    createAccount(AnnEmail, true, "annie");
    backend.seedTransactions(AnnEmail, Json::array({{{"coin", "BTC"}, {"category", "receive"}, {"amount", "0.5"}}}));
  }
  void refreshHistory() { click("transactionsRefresh"); }
  void refreshDetails() { QTest::keyClick(&view, Qt::Key_F5); }
  bool historyFailed() const { return history()->loadFailed(); }
  bool detailsFailed() const {
    QQuickItem* dialog = item("currencyDetailsDialog");
    auto* details = dialog ? dialog->findChild<CurrencyDetailsViewModel*>() : nullptr;
    return details && details->loadFailed();
  }
  // Shown, and so read out: the item and its accessible interface agree.
  static bool showing(QQuickItem* alert) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(alert);
    EXPECT_TRUE(accessible);
    EXPECT_EQ(accessible && !accessible->state().invisible, alert->isVisible());
    return alert->isVisible();
  }

protected:
  // Signs in and opens the history page through the side menu.
  void openHistory(const QString& email) { openFromMenu(email, "Transactions", "transactionsPage"); }
  int listed() const {
    QQuickItem* rows = item("transactionRows");
    return rows ? rows->property("count").toInt() : -1;
  }
  bool waitListed(int count, int ms = 20000) {
    const bool done = QTest::qWaitFor([&] { return listed() == count && !UiServices::instance().busyShown(); }, ms);
    EXPECT_TRUE(done) << "listed " << listed() << ", wanted " << count;
    return done;
  }
  TransactionViewModel* history() const {
    return item("transactionsPage")->property("viewModel").value<TransactionViewModel*>();
  }
  void closeFilterDialog() {
    click("filterDialogClose");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item("filterDialogClose"); }, 5000));
  }
  QQuickItem* itemStartingWith(const QString& prefix) const {
    std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* from) -> QQuickItem* {
      for (QQuickItem* child : from->childItems()) {
        if (child->objectName().startsWith(prefix) && child->isVisible())
          return child;
        if (QQuickItem* found = find(child))
          return found;
      }
      return nullptr;
    };
    return find(view.rootObject());
  }
};

Json row(const char* coin, const char* category, const char* amount, std::int64_t time, Json extra = Json::object()) {
  Json r{{"coin", coin}, {"category", category}, {"amount", amount}, {"time", time}};
  r.update(extra);
  return r;
}

TEST_F(HistoryPages, FilterSearchOpenExportAndACurrencysDays) {
  createAccount("history@example.com", true, "histo");
  const std::int64_t now = QDateTime::currentSecsSinceEpoch();
  const std::int64_t day = 24 * 3600;
  backend.seedTransactions("history@example.com",
                           Json::array({
                               row("BTC", "receive", "0.5", now - 120, {{"credit", true}}),
                               row("ETH", "send", "0.1", now - 240, {{"fee", "0.001"}}),
                               row("ETH", "send", "0.2", now - 3 * day, {{"type", "internal"}, {"userName", "bob"}}),
                               row("USDT", "exchange", "12", now - 40 * day),
                               row("LTC", "receive", "1.5", now - 41 * day, {{"pending", true}}),
                               row("BTC", "send", "0.01", now - 42 * day, {{"fee", "0.0001"}}),
                           }));
  openHistory("history@example.com");
  ASSERT_TRUE(waitListed(6));
  snapshot("history");

  // "Sent" keeps the sends: the exchange is not one.
  click("transactionTypeWidget");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("transactionsTypeBody"); }, 5000));
  click("typeOption:Sent");
  snapshot("history-type-dialog");
  closeFilterDialog();
  ASSERT_TRUE(waitListed(3));
  EXPECT_TRUE(item("transactionTypeWidgetClear")->isVisible());

  // The search narrows what the filter kept, and a reload keeps both.
  item("headerSearch")->forceActiveFocus();
  typeKeys("eth");
  ASSERT_TRUE(waitListed(2));
  click("transactionsRefresh");
  QTest::qWait(200);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !history()->loading(); }, 20000));
  EXPECT_EQ(listed(), 2);

  // A reload that fails keeps the list and says so.
  backend.control("fail-next", {{"count", 1}, {"status", 500}, {"body", "{}"}});
  click("transactionsRefresh");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("transactionsLoadFailed")->isVisible(); }, 20000));
  EXPECT_EQ(listed(), 2);
  snapshot("history-filtered");

  // The internal send's details name the user, with no id row or explorer link.
  int internalRow = -1;
  for (int i = 0; i < history()->model()->count(); ++i)
    if (history()->model()->rows().at(i).userName() == "bob")
      internalRow = i;
  ASSERT_NE(internalRow, -1);
  click(QStringLiteral("transactionRow:%1").arg(internalRow));
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("transactionDetailsDialog"); }, 5000));
  EXPECT_EQ(item("transactionDetail:To")->property("value").toString(), "bob.velorapay");
  EXPECT_FALSE(item("transactionDetail:Txid"));
  EXPECT_FALSE(item("transactionDetailsExplorer")->isVisible());
  EXPECT_EQ(history()->selectedRow(), internalRow);
  snapshot("history-details");
  click("transactionDetailsClose");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("transactionDetailsDialog"); }, 5000));
  EXPECT_EQ(history()->selectedRow(), -1);

  // Clearing the search and the type chip lists everything again.
  item("headerSearch")->setProperty("text", QString());
  history()->searchTransaction(QString());
  click("transactionTypeWidgetClear");
  ASSERT_TRUE(waitListed(6));

  // Today alone in the calendar: the two rows of the last minutes.
  click("dateRangeWidget");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("dateRangeBody"); }, 5000));
  const QString today = QDate::currentDate().toString(Qt::ISODate);
  click("calendarDay:" + today);
  snapshot("history-date-dialog");
  closeFilterDialog();
  ASSERT_TRUE(waitListed(2));
  click("dateRangeWidgetClear");
  ASSERT_TRUE(waitListed(6));

  // Bitcoin alone, by the currency dialog.
  click("currencyWidget");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("currencyBody"); }, 5000));
  QQuickItem* bitcoin = itemStartingWith("currencyOption:BTC");
  ASSERT_TRUE(bitcoin);
  QTest::mouseClick(&view, Qt::LeftButton, {}, bitcoin->mapToScene({20, bitcoin->height() / 2}).toPoint());
  snapshot("history-currency-dialog");
  closeFilterDialog();
  ASSERT_TRUE(waitListed(2));

  // What is listed goes to the CSV file the save dialog names (today's file in the home folder
  // here: the test's home has no documents folder).
  auto* save = view.rootObject()->findChild<QObject*>("transactionsExportDialog");
  ASSERT_TRUE(save);
  click("transactionsExport");
  ASSERT_TRUE(QTest::qWaitFor([&] { return save->property("visible").toBool(); }, 5000));
  const QString path = save->property("selectedFile").toUrl().toLocalFile();
  EXPECT_EQ(path, QDir::home().filePath("velorapay-history-" + QDate::currentDate().toString(Qt::ISODate) + ".csv"));
  QMetaObject::invokeMethod(save, "accept");
  QFile file(path);
  ASSERT_TRUE(QTest::qWaitFor([&] { return file.exists(); }, 5000)) << fToast().message().toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[1].contains(",BTC,Bitcoin,") || lines[1].contains(",BTC,")) << lines[1].toStdString();

  // Home's Bitcoin row opens its details with the rows under their days.
  click("menuEntry:Dashboard");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("currencyRow:BTC"); }, 10000));
  click("currencyRow:BTC");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("currencyDetailsDialog"); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("currencyDetailsRows")->property("count").toInt() == 2; }, 20000));
  snapshot("currency-details");
  // On a loaded machine the first click can come while the list is still settling under it:
  // click again only when no details came.
  click("currencyDayRow:0");
  if (!QTest::qWaitFor([&] { return item("transactionDetailsDialog"); }, 3000))
    click("currencyDayRow:0");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("transactionDetailsDialog"); }, 5000));
  EXPECT_EQ(item("transactionDetail:From")->property("caption").toString(), i18n("From"));
  click("transactionDetailsClose");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !item("transactionDetailsDialog"); }, 5000));
  // Send gives way to the send dialog for the same currency.
  click("currencyAction:send");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("sendDialog") && !item("currencyDetailsDialog"); }, 5000));
}

// Export writes what is listed: with nothing listed (no history yet, or a search that finds
// nothing) the button is off, for a screen reader too, whose press then opens no chooser.
TEST_F(HistoryPages, ExportIsOffWhileNothingIsListed) {
  createAccount(AnnEmail, true, "annie");
  openHistory(AnnEmail);
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("transactionsEmpty")->isVisible(); }, 20000));
  QQuickItem* button = item("transactionsExport");
  auto* save = view.rootObject()->findChild<QObject*>("transactionsExportDialog");
  ASSERT_TRUE(button && save);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  ASSERT_TRUE(accessible && accessible->actionInterface());
  const auto offered = [&] { return button->isEnabled(); };
  const auto pressWithTheScreenReader = [&] {
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return save->property("visible").toBool();
  };
  EXPECT_FALSE(offered());
  EXPECT_FALSE(pressWithTheScreenReader());
  snapshot("history-empty-export");

  backend.seedTransactions(AnnEmail, Json::array({{{"coin", "BTC"}, {"category", "receive"}, {"amount", "0.5"}}}));
  refreshHistory();
  ASSERT_TRUE(waitListed(1));
  EXPECT_TRUE(offered());

  item("headerSearch")->forceActiveFocus();
  typeKeys("zzz");
  ASSERT_TRUE(waitListed(0));
  EXPECT_FALSE(offered());
  EXPECT_FALSE(pressWithTheScreenReader());
  snapshot("history-search-export");
}

// A reload whose answer is held past the request timeout while the session expires: the
// unlock page comes over the wallet before the load fails, and the page's alert waits beneath
// it, neither shown nor read out, until the passcode uncovers the page.
struct CoveredFailureCase {
  const char* name;
  const char* alert;
  void (HistoryPages::*open)();
  void (HistoryPages::*refresh)();
  bool (HistoryPages::*failed)() const;
};

class CoveredFailure : public HistoryPages, public ::testing::WithParamInterface<CoveredFailureCase> {};

TEST_P(CoveredFailure, TheAlertOfALoadThatFailedUnderTheUnlockPageShowsOnceUnlocked) {
  const CoveredFailureCase& c = GetParam();
  (this->*c.open)();
  if (HasFatalFailure())
    return;
  BackendConfig::setCurrent(BackendConfig::fromValues(QString::fromStdString(backend->baseUrl() + "/"),
                                                      QString::fromStdString(backend->certificatePath()),
                                                      QStringLiteral("2")));
  backend.control("delay", {{"ms", 6000}, {"count", 1}});
  (this->*c.refresh)();
  ASSERT_TRUE(QTest::qWaitFor([&] { return backend.control("faults")["delaysLeft"] == 0; }, 10000))
      << "the reload reached the backend";
  backend.control("expire-sessions", {{"email", AnnEmail}});
  // The next command the wallet sends learns of the expiry, as Home's refresh would.
  awaitTask(app->repository().customersApi().getAppStatus());
  ASSERT_TRUE(QTest::qWaitFor([&] { return pageShown("userValidationPage"); }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return (this->*c.failed)(); }, 10000)) << "the reload timed out";
  QQuickItem* alert = item(c.alert);
  ASSERT_TRUE(alert);
  EXPECT_FALSE(showing(alert));
  snapshot("covered-failure");

  typeDigits("unlockPasscode", Passcode);
  waitForRoute("/dashboard-route");
  EXPECT_TRUE(QTest::qWaitFor([&] { return showing(alert); }, 10000));
}

INSTANTIATE_TEST_SUITE_P(
    HistoryPages, CoveredFailure,
    ::testing::Values(CoveredFailureCase{"history", "transactionsLoadFailed", &HistoryPages::annOnHistory,
                                         &HistoryPages::refreshHistory, &HistoryPages::historyFailed},
                      CoveredFailureCase{"currency_details", "currencyDetailsLoadFailed",
                                         &HistoryPages::annOnBitcoinsDetails, &HistoryPages::refreshDetails,
                                         &HistoryPages::detailsFailed}),
    [](const auto& info) { return std::string(info.param.name); });

// The history at 10,000 transactions, then grown to 100,000 with those 10,000 among them: the
// page lists, filters and searches both, and the longer one keeps exactly the rows the shorter
// one kept, in the same order, beside rows of its own.
TEST_F(HistoryPages, AHistoryTenTimesLongerFiltersToTheSameRowsOnTheirSharedPart) {
  createAccount("long@example.com", true, "longer");
  backend.seedTransactions("long@example.com", 10000, 7);
  openHistory("long@example.com");
  ASSERT_TRUE(waitListed(10000, 90000));
  QMetaObject::invokeMethod(item("transactionRows"), "positionViewAtEnd");
  QTest::qWait(100);
  click("transactionTypeWidget");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("transactionsTypeBody"); }, 5000));
  click("typeOption:Received");
  closeFilterDialog();
  ASSERT_TRUE(QTest::qWaitFor([&] { return listed() > 0 && listed() < 10000; }, 5000));
  const int received = listed();
  click("dateRangeWidget");
  ASSERT_TRUE(QTest::qWaitFor([&] { return item("dateRangeBody"); }, 5000));
  click("periodOption:Last Year");
  closeFilterDialog();
  ASSERT_TRUE(QTest::qWaitFor([&] { return listed() > 0 && listed() < received; }, 5000));
  const int lastYear = listed();
  item("headerSearch")->forceActiveFocus();
  typeKeys("btc");
  ASSERT_TRUE(QTest::qWaitFor([&] { return listed() > 0 && listed() < lastYear; }, 5000));
  const auto shownIds = [&] {
    QStringList ids;
    for (const TransactionsModel& t : history()->model()->rows()) {
      EXPECT_EQ(t.category(), "receive");
      EXPECT_EQ(t.currency().toLower(), "btc");
      ids.append(t.trId());
    }
    return ids;
  };
  const QStringList shorter = shownIds();
  QSet<QString> shared;
  for (const TransactionsModel& t : history()->allTransactionList())
    shared.insert(t.trId());

  // Under the sanitizers the backend takes longer to send 100,000 rows than a request may wait.
  BackendConfig::setCurrent(BackendConfig::fromValues(QString::fromStdString(backend->baseUrl() + "/"),
                                                      QString::fromStdString(backend->certificatePath()),
                                                      QStringLiteral("170")));
  backend.seedTransactions("long@example.com", 90000, 8);
  history()->getTransactions(); // as pulling the list down does; the filters and the search stay
  ASSERT_TRUE(QTest::qWaitFor([&] { return history()->allTransactionList().size() == 100000 && !history()->loading(); },
                              180000));
  const QStringList longer = shownIds();
  QStringList longerShared;
  for (const QString& id : longer)
    if (shared.contains(id))
      longerShared.append(id);
  EXPECT_EQ(longerShared, shorter);
  EXPECT_GT(longer.size(), shorter.size());
  EXPECT_EQ(listed(), longer.size());
  QMetaObject::invokeMethod(item("transactionRows"), "positionViewAtEnd");
  QTest::qWait(100);
}

} // namespace
