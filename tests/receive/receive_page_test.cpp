/*
 * Drives the Receive item in a window by mouse clicks and accessibility presses, and compares its
 * texts, the clipboard, the toasts and the saved pictures with what a known wallet should give. A
 * test first calls open(), which writes the coin pictures, publishes a session to the
 * application's session cubit and only then builds the QML around the page. After that the helpers
 * find items by objectName and read their properties. Sharing and the Pictures folder come from
 * objects of the fixture, registered as platform services for the length of one test.
 */
#include "controls/control_fixture.h"
#include "data/repositories/repository.h"
#include "my_app.h"

#include "receive/receive_wallet.h"
#include "state/session_cubit.h"
#include "support/toast_recorder.h"
#include <QQmlContext>

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

using namespace receive_test;

// The receive page as the send dialog holds it, in a white dialog over the window, opened on
// a session published to the running application.
class ReceivePage : public ControlFixture {
protected:
  // The services are cleared before the fixture's own are registered, so that a test starts with
  // these two alone. "app" has to be in the root context before open() builds any QML that looks
  // it up.
  void SetUp() override {
    ControlFixture::SetUp();
    ASSERT_TRUE(icons.isValid());
    PlatformServices::instance().clear();
    PlatformServices::instance().registerService(PlatformServices::Share, &share);
    PlatformServices::instance().registerService(PlatformServices::FileLocations, &documents);
    // As the window hands the application to what it shows.
    engine.rootContext()->setContextProperty(QStringLiteral("app"), &app);
  }
  // The registry was given the addresses of `share` and `documents`, so it is emptied here, while
  // both members still exist. The base class goes first, so the services are still registered
  // while it tears down.
  void TearDown() override {
    ControlFixture::TearDown();
    PlatformServices::instance().clear();
  }

  // A round picture with the coin's initial, as the backend serves coin pictures.
  QString icon(const QString& coin, QColor colour) {
    // The alpha channel and the transparent fill leave the corners outside the disc see-through,
    // which makes the picture round.
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(image.rect());
    // The pen was off so that the disc has no outline; drawing the letter needs one again.
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Inter"), 40, QFont::Bold));
    painter.drawText(image.rect(), Qt::AlignCenter, coin.left(1).toUpper());
    painter.end();
    // The file is named after `coin` alone, so a caller with two entries of one coin has to make
    // the names differ, as open() does by appending the position: usdt at 2 and at 3 become
    // usdt2.png and usdt3.png.
    const QString path = icons.filePath(coin + QStringLiteral(".png"));
    image.save(path);
    return QUrl::fromLocalFile(path).toString();
  }

  // Returns the page, or null when the QML cannot be built or no frame is drawn in time, which is
  // why tests wrap the call in ASSERT_TRUE. Unless told otherwise the wallet is centralized and
  // its user is "ann". A coin that is not in the wallet still gives a page, the one with the
  // missing text.
  QQuickItem* open(const char* coin, const char* network, const char* assetType, const char* walletType = "Centralized",
                   const char* username = "ann") {
    Session s = session(walletType, username);
    // Read by position in the currency list without a bounds check: a sixth currency in the
    // session needs a sixth colour here.
    const QList<QColor> colours{QColor(0xF7931A), QColor(0x627EEA), QColor(0x26A17B), QColor(0x26A17B),
                                QColor(0xC2A633)};
    for (int i = 0; i < s.currencyList.size(); ++i)
      s.currencyList[i].icon = icon(s.currencyList[i].coin + QString::number(i), colours[i]);
    // Published before the QML exists, so the page finds its currency as it is built. The session
    // is moved from and must not be read below.
    app.blocProviders().sessionCubit().onUpdateSession(std::move(s));
    // Clicks go where the items are drawn: after the first frame has laid them out.
    QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
    // The dialog is as high as the page asks plus its two margins of 24, but leaves 48 of the
    // frame free: at most 1336 - 48 = 1288. The alias `page` lets the C++ side reach the inner
    // item through the outer rectangle.
    QQuickItem* frame = place(QStringLiteral(R"(
      Rectangle {
        property alias page: receive
        width: 1920; height: 1336
        color: "#33000000"
        Rectangle {
          anchors.centerIn: parent
          width: 560
          height: Math.min(parent.height - 48, receive.implicitHeight + 48)
          radius: 16
          Receive {
            id: receive
            anchors.fill: parent
            anchors.margins: 24
            host: dialogs
            coin: "%1"; network: "%2"; assetType: "%3"
          }
        }
        DialogHost {
          id: dialogs
          objectName: "dialogHost"
          anchors.fill: parent
        }
      })")
                                  .arg(coin, network, assetType)
                                  .toUtf8());
    // The wait gives up after QSignalSpy's default of five seconds, and the test then fails on the
    // null.
    if (!frame || !drawn.wait())
      return nullptr;
    page = frame->property("page").value<QQuickItem*>();
    return page;
  }
  QString text(const char* objectName) const {
    QQuickItem* item = part(QString::fromLatin1(objectName));
    return item ? item->property("content").toString() : QStringLiteral("<none>");
  }
  // Also false for an item that does not exist. isVisible() takes the parents into account, so an
  // item inside a hidden one counts as not shown.
  bool shown(const char* objectName) const {
    QQuickItem* item = part(QString::fromLatin1(objectName));
    return item && item->isVisible();
  }
  // Clicks the middle of the item as the window sees it, so whatever lies on top there receives
  // the click, and an item still sliding may be missed. The ASSERT leaves only this helper: the
  // test goes on after the failure is recorded.
  void click(const char* objectName) {
    QQuickItem* item = part(QString::fromLatin1(objectName));
    ASSERT_TRUE(item && item->isVisible()) << objectName;
    QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
  }
  // An item anywhere in the window, popups included.
  QQuickItem* itemNamed(const char* objectName) const {
    // Popups hang in the window's overlay and not under the item that opens them, so the search
    // starts at the window's content item.
    return part(QString::fromLatin1(objectName), window.contentItem());
  }
  // Null when no item has the name, so callers that expect the item either check the result or
  // rely on an earlier check.
  QAccessibleInterface* accessible(const char* objectName) const {
    QQuickItem* item = part(QString::fromLatin1(objectName));
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
  }
  QStringList tags() const {
    QStringList shownTags;
    QQuickItem* row = part(QStringLiteral("receiveTags"));
    // The row may hold children that are not tags; those without a `network` property are passed
    // over. Without a row the list is empty.
    for (QQuickItem* tag : row ? row->childItems() : QList<QQuickItem*>())
      if (tag->property("network").isValid())
        shownTags << tag->property("network").toString();
    return shownTags;
  }
  // Waits until the page `index` has slid fully into view.
  bool onPage(int index) const {
    QQuickItem* pages = part(QStringLiteral("receivePages"));
    // The index can change before the slide ends, so the current item must also have reached the
    // left edge of the view. qFuzzyCompare is relative and of little use near zero, but the page's
    // left edge lies at (1920 - 560) / 2 + 24 = 704 in the frame.
    return QTest::qWaitFor([&] {
      auto* current = pages->property("currentItem").value<QQuickItem*>();
      return pages->property("currentIndex").toInt() == index && current &&
             qFuzzyCompare(current->mapToScene({}).x(), pages->mapToScene({}).x());
    });
  }
  // Looks once and does not wait, so callers poll it. With no coin pictures on the page, as for a
  // missing currency, it is true at once.
  bool picturesLoaded() const {
    const QList<QQuickItem*> items = page->findChildren<QQuickItem*>();
    return std::none_of(items.begin(), items.end(), [](QQuickItem* item) {
      return item->objectName().startsWith(QLatin1String("coinIcon:")) && item->property("status").toInt() == 2;
    });
  }

  // Holds the pictures the session's icon URLs point to, and is removed together with the fixture.
  QTemporaryDir icons;
  // open() publishes to this application's session cubit, and the QML sees the same object as
  // "app".
  MyApp app{nullptr, std::make_unique<Repository>()};
  // A test sets `answer` before it saves a picture; left unset, the page falls back to its own
  // file chooser.
  ScriptedShare share;
  TemporaryPictures documents;
  ToastRecorder toasts;
  // Null until open() succeeds, then the page opened last.
  QQuickItem* page = nullptr;
};

// Asked for as "BTC", the currency is found all the same, and the warning shows the coin as the
// wallet stores it, "btc".
TEST_F(ReceivePage, ACoinShowsItsWarningPictureNameAndAddressWithoutTags) {
  ASSERT_TRUE(open("BTC", "", "coin"));
  EXPECT_EQ(text("receiveWarning"), "Only send btc to this address or you will lose your funds.");
  EXPECT_EQ(text("receiveName"), "Bitcoin");
  EXPECT_EQ(text("receiveAddress"), BitcoinAddress);
  EXPECT_FALSE(shown("receiveTags"));
  EXPECT_FALSE(shown("receiveMissing"));
  QQuickItem* code = part("receiveQrCode");
  ASSERT_TRUE(code && code->isVisible());
  EXPECT_EQ(code->property("text").toString(), BitcoinAddress);
  // A rectangle with some width means that the code keeps a place for the coin's picture.
  EXPECT_GT(code->property("pictureRect").toRectF().width(), 0);
}

// The same network appears in two spellings: its id "trc20" in the warning, and its name with the
// standard "TRC-20" in the tags.
TEST_F(ReceivePage, ATokenShowsItsNetworkIdInTheWarningAndItsNetworkAndStandardTags) {
  ASSERT_TRUE(open("usdt", "Tron", "token"));
  EXPECT_EQ(text("receiveWarning"), "Only send usdt (trc20) to this address or you will lose your funds.");
  EXPECT_TRUE(shown("receiveTags"));
  EXPECT_EQ(tags(), QStringList({"Tron", "TRC-20"}));
  EXPECT_EQ(text("receiveAddress"), TronAddress);
}

TEST_F(ReceivePage, AClickOnTheAddressCardCopiesTheAddress) {
  ASSERT_TRUE(open("eth", "", "coin"));
  // A known text goes on the clipboard first, so an address left there by another test cannot pass
  // for a copy.
  QGuiApplication::clipboard()->setText("before");
  click("receiveAddressCard");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), EthereumAddress);
  EXPECT_EQ(toasts.messages(), QStringList({"Copied"}));
  click("receiveCopy");
  EXPECT_EQ(toasts.messages(), QStringList({"Copied", "Copied"}));
}

// Share opens the ways the desktop offers; saving takes a picture of the card as drawn.
TEST_F(ReceivePage, ShareOffersTheDesktopsWaysAndSavesAPictureOfTheCard) {
  QTemporaryDir target;
  const QString path = target.filePath("card.png");
  // The answer has to be in place before the press, since the chooser is asked while the share
  // runs.
  share.answer = {Share::SaveChoice::Outcome::Chosen, path};
  ASSERT_TRUE(open("btc", "", "coin"));
  click("receiveShare");
  QObject* menu = page->findChild<QObject*>("receiveShareMenu");
  // `opened` turns true only when the menu has finished opening, so its entries are looked up
  // after that.
  ASSERT_TRUE(menu && QTest::qWaitFor([&] { return menu->property("opened").toBool(); }));
  for (const char* way : {"shareCopyText", "shareCopyPicture", "shareSavePicture"}) {
    QQuickItem* item = itemNamed(way);
    ASSERT_TRUE(item) << way;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(item);
    EXPECT_EQ(control->role(), QAccessible::MenuItem) << way;
    EXPECT_FALSE(control->text(QAccessible::Name).isEmpty()) << way;
  }
  // Pressed through the accessibility interface, which needs no position of the entry inside the
  // popup.
  QAccessible::queryAccessibleInterface(itemNamed("shareSavePicture"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  // The press returns before the picture is necessarily on disk, so the file is waited for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }));
  QImage picture;
  ASSERT_TRUE(picture.load(path, "PNG"));
  QQuickItem* card = part("receiveAddressCard");
  // The picture is taken in device pixels: a card of 300 by 100 on a screen of ratio 2 gives 600
  // by 200.
  EXPECT_EQ(picture.size(), (card->size() * window.devicePixelRatio()).toSize());
  EXPECT_EQ(toasts.messages(), QStringList({"Picture saved"}));
}

// Without the desktop's chooser, Qt's own file dialog opens over the page, in the Pictures
// folder, and saves where it is told.
TEST_F(ReceivePage, WithoutTheDesktopsChooserTheProgramsOwnAsksWhereToSave) {
  // `share.answer` is left alone here, and that is what leads the page to the program's own
  // chooser.
  ASSERT_TRUE(open("btc", "", "coin"));
  click("receiveShare");
  ASSERT_TRUE(QTest::qWaitFor([&] { return itemNamed("shareSavePicture") != nullptr; }));
  QAccessible::queryAccessibleInterface(itemNamed("shareSavePicture"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  QQuickItem* dialogs = part("dialogHost");
  ASSERT_TRUE(dialogs);
  QObject* chooser = nullptr;
  // The chooser is created only after the press, so the lambda looks again on each poll and keeps
  // what it finds. On failure the number of open dialogs is printed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return (chooser = dialogs->findChild<QObject*>("saveFileChooser")); }))
      << dialogs->property("count").toInt();
  const QUrl suggested = QUrl::fromLocalFile(documents.picturesDir() + "/velorapayaddress.png");
  EXPECT_EQ(chooser->property("selectedFile").toUrl(), suggested);
  QTemporaryDir target;
  const QString path = target.filePath("own.png");
  // The user picks the file in Qt's own dialog and accepts it.
  QObject* shown = nullptr;
  // The dialog's class is private to Qt, so it is recognised by its class name among the window's
  // children.
  for (QObject* candidate : window.findChildren<QObject*>())
    if (candidate->inherits("QQuickFileDialogImpl"))
      shown = candidate;
  ASSERT_TRUE(shown);
  // The file is set on Qt's dialog, where a user would pick it, while the accept goes to the
  // page's chooser. A file in `target` and not in the suggested folder shows that the choice
  // counts.
  shown->setProperty("selectedFile", QUrl::fromLocalFile(path));
  QMetaObject::invokeMethod(chooser, "accept");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(path); }));
  EXPECT_EQ(toasts.messages(), QStringList({"Picture saved"}));
  EXPECT_EQ(dialogs->property("count").toInt(), 0) << "the chooser closes";
}

TEST_F(ReceivePage, ACurrencyWithoutAnAddressSaysSoWithoutACodeAndWithCopyAndShareOff) {
  // The wallet holds doge without an address: the currency is found, but there is nothing to
  // encode, copy or share.
  ASSERT_TRUE(open("doge", "", "coin"));
  EXPECT_FALSE(shown("receiveQrCode"));
  EXPECT_EQ(text("receiveAddress"), "The address for this currency is not available yet.");
  EXPECT_FALSE(part("receiveCopy")->isEnabled());
  EXPECT_FALSE(part("receiveShare")->isEnabled());
  // The card stays visible, as click() demands, but must not put anything on the clipboard or
  // raise a toast.
  click("receiveAddressCard");
  EXPECT_TRUE(toasts.toasts.isEmpty());
}

TEST_F(ReceivePage, ACurrencyNoLongerInTheWalletIsSaidSoInsteadOfAnEmptyPage) {
  ASSERT_TRUE(open("xrp", "", "coin"));
  EXPECT_TRUE(shown("receiveMissing"));
  EXPECT_EQ(text("receiveMissing"), "This currency is no longer in your wallet.");
  EXPECT_FALSE(shown("receiveAddressCard"));
  EXPECT_FALSE(shown("receiveCopy"));
  // Cancel remains, so the dialog can still be left when the page has nothing else to offer.
  EXPECT_TRUE(shown("receiveCancel"));
}

TEST_F(ReceivePage, TheSwitchOpensTheUsernameCardWhoseCopyAddsTheSuffix) {
  ASSERT_TRUE(open("btc", "", "coin", "Centralized", "ann"));
  ASSERT_TRUE(shown("receiveSwitch"));
  click("receiveInternalTab");
  // The username card slides in, and a click sent before it has come to rest could land beside its
  // copy button.
  ASSERT_TRUE(onPage(1));
  EXPECT_EQ(text("receiveUsername"), "ann.velorapay");
  click("receiveUsernameCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "ann.velorapay");
  click("receiveExternalTab");
  EXPECT_TRUE(onPage(0));
}

TEST_F(ReceivePage, WithoutAUsernameTheCardSaysSoAndOffersNoCopy) {
  ASSERT_TRUE(open("btc", "", "coin", "Centralized", ""));
  click("receiveInternalTab");
  ASSERT_TRUE(onPage(1));
  EXPECT_EQ(text("receiveUsername"), "You have no username yet");
  // Nothing to copy means no button at all, unlike the missing address, where Copy stays and is
  // disabled.
  EXPECT_FALSE(shown("receiveUsernameCopy"));
}

TEST_F(ReceivePage, AWalletThatIsNotCentralizedHasNoSwitchAndNoUsernameCard) {
  ASSERT_TRUE(open("btc", "", "coin", "Decentralized", "ann"));
  EXPECT_FALSE(shown("receiveSwitch"));
  // Hiding the switch is not enough: pages that could still be dragged would lead past it.
  EXPECT_FALSE(part("receivePages")->property("interactive").toBool());
  // The username card is not merely hidden, it is not created.
  EXPECT_FALSE(part("usernameWidget"));
}

TEST_F(ReceivePage, CancelAsksTheDialogToClose) {
  ASSERT_TRUE(open("btc", "", "coin"));
  // The signal is named as a string because `page` is known here only as a QQuickItem. The page
  // itself does not close; it asks its holder to.
  QSignalSpy closeRequested(page, SIGNAL(closeRequested()));
  click("receiveCancel");
  EXPECT_EQ(closeRequested.count(), 1);
}

// What a screen reader finds and what its press does.
TEST_F(ReceivePage, EveryControlHasARoleANameAndAPressThatActs) {
  ASSERT_TRUE(open("btc", "", "coin"));
  // The name is what a screen reader says; for the address card it is the address itself.
  struct Control {
    const char* objectName;
    QAccessible::Role role;
    QString name;
  };
  for (const Control& c :
       {Control{"receiveExternalTab", QAccessible::PageTab, "External"},
        Control{"receiveInternalTab", QAccessible::PageTab, "Internal"},
        Control{"receiveAddressCard", QAccessible::Button, BitcoinAddress},
        Control{"receiveCopy", QAccessible::Button, "Copy"}, Control{"receiveShare", QAccessible::Button, "Share"},
        Control{"receiveCancel", QAccessible::Button, "Cancel"}}) {
    QAccessibleInterface* control = accessible(c.objectName);
    ASSERT_TRUE(control && control->actionInterface()) << c.objectName;
    EXPECT_EQ(control->role(), c.role) << c.objectName;
    EXPECT_EQ(control->text(QAccessible::Name), c.name) << c.objectName;
  }

  accessible("receiveAddressCard")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), BitcoinAddress);
  accessible("receiveInternalTab")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(onPage(1));
  QAccessibleInterface* usernameCopy = accessible("receiveUsernameCopy");
  ASSERT_TRUE(usernameCopy);
  EXPECT_EQ(usernameCopy->role(), QAccessible::Button);
  EXPECT_EQ(usernameCopy->text(QAccessible::Name), "Copy");
  usernameCopy->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "ann.velorapay");
  // Created after the other presses, so it counts only what Cancel sends.
  QSignalSpy closeRequested(page, SIGNAL(closeRequested()));
  accessible("receiveCancel")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(closeRequested.count(), 1);
}

TEST_F(ReceivePage, ArabicMirrorsThePage) {
  // Set before open(), so the page is built in Arabic from the start.
  TranslationScope::instance().setLocale(QLocale("ar_AE"));
  ASSERT_TRUE(open("btc", "", "coin"));
  QQuickItem* external = part("receiveExternalTab");
  QQuickItem* internal = part("receiveInternalTab");
  ASSERT_TRUE(external && internal);
  EXPECT_GT(external->mapToScene({}).x(), internal->mapToScene({}).x()) << "External stands at the right";
  EXPECT_EQ(text("receiveWarning"), QString::fromUtf8("أرسل فقط btc إلى هذا العنوان وإلا ستفقد أموالك."));
}

// With VELORAPAY_SNAPSHOT_DIR set, the page's states are drawn there to look at, in the
// language of VELORAPAY_SNAPSHOT_LOCALE (English unless given).
TEST_F(ReceivePage, Snapshots) {
  // Without the directory the test is skipped, so an ordinary run writes no pictures.
  const QString dir = qEnvironmentVariable("VELORAPAY_SNAPSHOT_DIR");
  if (dir.isEmpty())
    GTEST_SKIP() << "VELORAPAY_SNAPSHOT_DIR is not set";
  const QString locale = qEnvironmentVariableIsSet("VELORAPAY_SNAPSHOT_LOCALE")
                             ? qEnvironmentVariable("VELORAPAY_SNAPSHOT_LOCALE")
                             : QStringLiteral("en_US");
  TranslationScope::instance().setLocale(QLocale(locale));
  // `name` goes into the file name, and `internal` asks for the username card instead of the
  // address card.
  struct Shot {
    const char* name;
    const char* coin;
    const char* network;
    const char* assetType;
    const char* username;
    bool internal;
  };
  for (const Shot& s :
       {Shot{"coin", "btc", "", "coin", "ann", false}, Shot{"token", "usdt", "Tron", "token", "ann", false},
        Shot{"no-address", "doge", "", "coin", "ann", false}, Shot{"missing", "xrp", "", "coin", "ann", false},
        Shot{"username", "btc", "", "coin", "ann", true}, Shot{"no-username", "btc", "", "coin", "", true}}) {
    // Each round builds a new page in the same window, and `page` moves on to it.
    ASSERT_TRUE(open(s.coin, s.network, s.assetType, "Centralized", s.username));
    if (s.internal) {
      click("receiveInternalTab");
      ASSERT_TRUE(onPage(1));
    }
    // The coin pictures load off the drawing thread.
    EXPECT_TRUE(QTest::qWaitFor([&] { return picturesLoaded(); }));
    // The token shot in English becomes receive-token-en_US.png, so runs in several languages can
    // share one directory.
    window.grabWindow().save(QDir(dir).filePath(QStringLiteral("receive-%1-%2.png").arg(s.name, locale)));
  }
}

} // namespace
