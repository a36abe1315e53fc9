/*
 * Checks the receive page's view model without any QML: which currency it picks from the wallet,
 * the texts it makes, and what copying and sharing do to the clipboard, the toasts and the disk.
 * The lookup is tested by itself over a table of cases. The other tests get a model from open(),
 * which publishes a session to the fixture's cubit and then sets coin, network and asset type. The
 * language, the platform services and the clipboard are shared by the whole process, so the
 * fixtures reset the first two, and tests put a known text on the clipboard where an old one could
 * mislead.
 */
#include "lang/translation_scope.h"
#include "presentation/screens/receive/receive_view_model.h"
#include "presentation/screens/select_currency/currency_rows.h"
#include "receive/receive_wallet.h"
#include "state/session_cubit.h"
#include "support/toast_recorder.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QDir>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace receive_test;

// One lookup and the position it should find, which ties the cases to the order of wallet().
struct MatchCase {
  const char* coin;
  const char* network;
  const char* assetType;
  int index; // in wallet(); -1: none
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MatchCase. A failing case then reads usdt/Tron/token and not as raw bytes.
void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << c.coin << '/' << c.network << '/' << c.assetType;
}

// Needs no state of its own: each case takes a fresh wallet().
class CurrencyMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(CurrencyMatch, IsTheFirstWithTheCoinInAnyCaseAndForATokenTheNetwork) {
  const MatchCase& c = GetParam();
  const QList<CurrencyModel> currencies = wallet();
  const std::optional<CurrencyModel> found = findCurrency(
      QString::fromLatin1(c.coin), QString::fromLatin1(c.network), QString::fromLatin1(c.assetType), currencies);
  // A negative index must not reach currencies[c.index]; it stands for an empty result.
  if (c.index < 0) {
    EXPECT_FALSE(found);
  } else {
    ASSERT_TRUE(found);
    // The whole model is compared, so another entry with the same coin does not pass for the right
    // one.
    EXPECT_EQ(*found, currencies[c.index]);
  }
}

// Position 2 is usdt on Ethereum and 3 is usdt on Tron. As a token on Tron the lookup must pass
// over 2 and reach 3; as a coin it ignores the network and stops at 2, the first usdt.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurrencyMatch,
    ::testing::Values(MatchCase{"BTC", "", "coin", 0}, MatchCase{"eth", "", "coin", 1},
                      MatchCase{"usdt", "Tron", "token", 3}, MatchCase{"USDT", "Ethereum", "TOKEN", 2},
                      MatchCase{"usdt", "tron", "token", -1},   // the network as stored, case and all
                      MatchCase{"usdt", "Solana", "token", -1}, // no Tether there
                      MatchCase{"usdt", "Tron", "coin", 2},     // a coin is not narrowed by network
                      MatchCase{"xrp", "", "coin", -1}));

// A receive page's view model opened on the wallet, in English unless a test says otherwise.
class ReceiveModel : public ::testing::Test {
protected:
  // The language belongs to the process and the expected texts are English, so it is set before
  // each test.
  void SetUp() override { TranslationScope::instance().setLocale(QLocale("en_US")); }
  // Undoes what a test may have changed for the next: the language, and the services, which are
  // registered by address and belong to the test.
  void TearDown() override {
    TranslationScope::instance().setLocale(QLocale("en_US"));
    PlatformServices::instance().clear();
  }
  // The session is published before the model is made, and the three setters then choose the
  // currency. The caller owns the model; it refers to `sessionCubit` and so must go before the
  // fixture does.
  std::unique_ptr<ReceiveViewModel> open(const char* coin, const char* network, const char* assetType,
                                         const char* walletType = "Centralized", const char* username = "ann") {
    sessionCubit.onUpdateSession(session(walletType, username));
    auto model = std::make_unique<ReceiveViewModel>(sessionCubit);
    model->setCoin(QString::fromLatin1(coin));
    model->setNetwork(QString::fromLatin1(network));
    model->setAssetType(QString::fromLatin1(assetType));
    return model;
  }

  // Serves every model of a test: a second open() publishes a new session to the same cubit.
  SessionCubit sessionCubit;
  ToastRecorder toasts;
};

TEST_F(ReceiveModel, ACoinShowsItsWarningWithoutANetworkAndNoTags) {
  const auto model = open("BTC", "", "coin");
  ASSERT_TRUE(model->found());
  EXPECT_EQ(model->warningText(), "Only send btc to this address or you will lose your funds.");
  EXPECT_TRUE(model->tags().isEmpty());
  EXPECT_EQ(model->name(), "Bitcoin");
  EXPECT_EQ(model->address(), BitcoinAddress);
  // The picture's data also says whether the currency is a token, which the token test below
  // expects to be true.
  EXPECT_FALSE(model->picture().value("isToken").toBool());
}

TEST_F(ReceiveModel, ATokenNamesItsNetworkIdInTheWarningAndTagsNetworkAndStandard) {
  const auto model = open("usdt", "Tron", "token");
  EXPECT_EQ(model->warningText(), "Only send usdt (trc20) to this address or you will lose your funds.");
  EXPECT_EQ(model->tags(), QStringList({"Tron", "TRC-20"}));
  EXPECT_EQ(model->address(), TronAddress);
  EXPECT_TRUE(model->picture().value("isToken").toBool());
}

TEST_F(ReceiveModel, TheWarningTranslatesItsPhrasesAndKeepsTheCoinAndNetworkAsStored) {
  const auto model = open("usdt", "Ethereum", "token");
  // The spy starts after open(), so the changes made by the setters are not counted and the
  // language alone accounts for the one signal.
  QSignalSpy changed(model.get(), &ReceiveViewModel::changed);
  TranslationScope::instance().setLocale(QLocale("ar_AE"));
  EXPECT_EQ(changed.count(), 1) << "a new language re-reads the texts";
  EXPECT_EQ(model->warningText(), QString::fromUtf8("أرسل فقط usdt (erc20) إلى هذا العنوان وإلا ستفقد أموالك."));
}

TEST_F(ReceiveModel, TheSharedTextNamesTheCoinInUpperCaseThenTheAddressOnTheNextLine) {
  // The coin is stored as "btc" and raised to "BTC" for this text only. The line break is followed
  // by a space, which is part of the expected text.
  EXPECT_EQ(open("btc", "", "coin")->shareText(), "My velorapay address to receive BTC:\n " + BitcoinAddress);
}

TEST_F(ReceiveModel, CopyPutsTheAddressOnTheClipboardWithTheCopiedToast) {
  // The model is a temporary and gone at the end of this statement, so the copy must be complete
  // when copyAddress() returns.
  open("eth", "", "coin")->copyAddress();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), EthereumAddress);
  EXPECT_EQ(toasts.messages(), QStringList({"Copied"}));
}

TEST_F(ReceiveModel, TheUsernameIsShownAndCopiedWithItsSuffix) {
  // The wallet type is written in lower case here, while open() uses a capital by default; the
  // username is available with either.
  const auto model = open("btc", "", "coin", "centralized", "ann");
  EXPECT_TRUE(model->hasUsername());
  EXPECT_EQ(model->usernameTitle(), "ann.velorapay");
  EXPECT_EQ(model->usernameCaption(), "You can receive crypto with your username from other velorapay users");
  model->copyUsername();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "ann.velorapay");
  EXPECT_EQ(toasts.messages(), QStringList({"Copied"}));
}

TEST_F(ReceiveModel, AUserWithoutAUsernameIsToldSoAndHasNothingToCopy) {
  QGuiApplication::clipboard()->setText("before");
  const auto model = open("btc", "", "coin", "centralized", "");
  EXPECT_FALSE(model->hasUsername());
  EXPECT_EQ(model->usernameTitle(), "You have no username yet");
  // The suffix belongs to a real username and must not be added to the sentence that says there is
  // none.
  EXPECT_FALSE(model->usernameTitle().contains(".velorapay"));
  model->copyUsername();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_TRUE(toasts.toasts.isEmpty());
}

// Found but without an address is a state of its own: the model has a currency, yet copying and
// each way of sharing must leave no trace.
TEST_F(ReceiveModel, ACurrencyWithoutAnAddressSaysSoAndNeitherCopiesNorShares) {
  ScriptedShare share;
  PlatformServices::instance().registerService(PlatformServices::Share, &share);
  QGuiApplication::clipboard()->setText("before");
  const auto model = open("doge", "", "coin");
  ASSERT_TRUE(model->found());
  EXPECT_FALSE(model->hasAddress());
  EXPECT_EQ(model->noAddressText(), "The address for this currency is not available yet.");
  model->copyAddress();
  QImage picture(10, 10, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  // Goes through the ways the service itself lists, so a way added there is covered as well.
  for (const Share::Way way : share.ways())
    model->share(int(way), picture);
  // Lets work queued by share() run, so that a late effect would show in the checks below.
  QCoreApplication::processEvents();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_TRUE(toasts.toasts.isEmpty());
  EXPECT_TRUE(share.asked.isEmpty());
}

TEST_F(ReceiveModel, NoMatchingCurrencyShowsTheMissingTextAndNothingElse) {
  const auto model = open("xrp", "", "coin");
  EXPECT_FALSE(model->found());
  EXPECT_EQ(model->missingText(), "This currency is no longer in your wallet.");
  // The texts are empty as a whole, not sentences with a gap where the coin would stand.
  EXPECT_TRUE(model->warningText().isEmpty());
  EXPECT_TRUE(model->shareText().isEmpty());
  EXPECT_FALSE(model->hasAddress());
}

// Sharing as the desktop offers it: the shared text or the card's picture on the clipboard,
// or the picture saved where the user chooses, the Pictures folder offered first.
class ReceiveShare : public ReceiveModel {
protected:
  // The base sets the language first. The picture is filled here because a QImage made from a size
  // starts with undefined pixels.
  void SetUp() override {
    ReceiveModel::SetUp();
    ASSERT_TRUE(target.isValid());
    PlatformServices::instance().registerService(PlatformServices::Share, &share);
    PlatformServices::instance().registerService(PlatformServices::FileLocations, &pictures);
    picture.fill(Qt::red);
  }
  // Shares the way asked and waits until the share has had its effect.
  void shareAs(Share::Way way, const std::function<bool()>& done) {
    // Sharing may finish after the call returns, so `done` is polled for up to five seconds. It
    // must describe an effect that was not there before, or the wait ends at once.
    model->share(int(way), picture);
    ASSERT_TRUE(QTest::qWaitFor(done, 5000));
  }
  // A file that cannot be read gives a null image, whose size does not match the picture's.
  QImage saved(const QString& path) const {
    QImage image;
    image.load(path, "PNG");
    return image;
  }

  // Keeps each question put to the chooser in `asked`, and replies with `answer`.
  ScriptedShare share;
  TemporaryPictures pictures;
  // Apart from the Pictures folder, so a file found here was written where the chooser said and
  // not where it was suggested.
  QTemporaryDir target;
  // Width and height differ, so swapped sides would be noticed.
  QImage picture{40, 30, QImage::Format_ARGB32};
  // Opened while the fixture is constructed, before SetUp() registers the services, so the model
  // has to look them up when they are needed. As the last member it is destroyed first, before the
  // base's cubit.
  std::unique_ptr<ReceiveViewModel> model = open("btc", "", "coin");
};

TEST_F(ReceiveShare, OffersTheWaysOfTheDesktopInItsLanguage) {
  QStringList offered;
  // Each way becomes name=text: the name is what the page's menu entry is found by, the text is
  // what the user reads.
  for (const QVariant& way : model->shareWays())
    offered << way.toMap().value("name").toString() + "=" + way.toMap().value("text").toString();
  EXPECT_EQ(offered, QStringList({"shareCopyText=Copy text", "shareCopyPicture=Copy picture",
                                  "shareSavePicture=Save picture…"}));
  TranslationScope::instance().setLocale(QLocale("ar_AE"));
  // Position 1 is the second way, copying the picture, whose text is asked for again in the new
  // language.
  EXPECT_EQ(model->shareWays().value(1).toMap().value("text").toString(), QString::fromUtf8("نسخ الصورة"));
  PlatformServices::instance().clear();
  EXPECT_TRUE(model->shareWays().isEmpty()) << "without a share service nothing is offered";
}

TEST_F(ReceiveShare, CopyTextPutsTheSharedTextOnTheClipboard) {
  QGuiApplication::clipboard()->setText("before");
  // The text "before" marks the clipboard as untouched, and the wait ends when it has been
  // replaced.
  shareAs(Share::Way::CopyText, [] { return QGuiApplication::clipboard()->text() != "before"; });
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "My velorapay address to receive BTC:\n " + BitcoinAddress);
  EXPECT_EQ(toasts.messages(), QStringList({"Copied"}));
}

TEST_F(ReceiveShare, CopyPicturePutsThePictureOnTheClipboardAsAnImage) {
  QGuiApplication::clipboard()->setText("before");
  shareAs(Share::Way::CopyPicture, [] { return QGuiApplication::clipboard()->mimeData()->hasImage(); });
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), picture.size());
  EXPECT_EQ(copied.pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(toasts.messages(), QStringList({"Copied"}));
  // Only saving needs a file, so copying must not open the chooser.
  EXPECT_TRUE(share.asked.isEmpty());
}

TEST_F(ReceiveShare, SavePictureWritesWhereTheDesktopsChooserSays) {
  const QString path = target.filePath("mine.png");
  share.answer = {Share::SaveChoice::Outcome::Chosen, path};
  shareAs(Share::Way::SavePicture, [&] { return QFile::exists(path); });
  ASSERT_EQ(share.asked.size(), 1);
  // The chooser is given its title, the folder to start in and the suggested file name, in this
  // order.
  EXPECT_EQ(share.asked[0], QStringList({"Save picture…", pictures.picturesDir(), "velorapayaddress.png"}));
  EXPECT_EQ(saved(path).size(), picture.size());
  EXPECT_EQ(saved(path).pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(toasts.messages(), QStringList({"Picture saved"}));
}

TEST_F(ReceiveShare, ACancelledChooserSavesNothingAndSaysNothing) {
  share.answer = {Share::SaveChoice::Outcome::Cancelled, {}};
  QSignalSpy ownChooser(model.get(), &ReceiveViewModel::ownChooserNeeded);
  // A cancelled save leaves nothing to wait for but the question itself; the events run afterwards
  // give the answer time to be handled.
  shareAs(Share::Way::SavePicture, [&] { return !share.asked.isEmpty(); });
  QCoreApplication::processEvents();
  EXPECT_TRUE(toasts.toasts.isEmpty());
  // Cancelling is not the same as having no chooser: the page must not open its own after the user
  // has declined.
  EXPECT_TRUE(ownChooser.isEmpty());
  EXPECT_TRUE(QDir(target.path()).isEmpty());
}

TEST_F(ReceiveShare, AFileThatCannotBeWrittenIsSaidSo) {
  // The folder does not exist, so writing the file fails and the failure toast is the effect to
  // wait for.
  share.answer = {Share::SaveChoice::Outcome::Chosen, target.filePath("no-such-folder/mine.png")};
  shareAs(Share::Way::SavePicture, [&] { return !toasts.toasts.isEmpty(); });
  EXPECT_EQ(toasts.messages(), QStringList({"The file could not be saved."}));
}

// Without a chooser of the desktop's, the page asks with its own and hands the file back.
TEST_F(ReceiveShare, WithoutTheDesktopsChooserThePageIsAskedForAFile) {
  QSignalSpy ownChooser(model.get(), &ReceiveViewModel::ownChooserNeeded);
  shareAs(Share::Way::SavePicture, [&] { return !ownChooser.isEmpty(); });
  // The signal carries the full suggestion, folder and file name, as one local URL.
  EXPECT_EQ(ownChooser[0][0].toUrl(), QUrl::fromLocalFile(pictures.picturesDir() + "/velorapayaddress.png"));
  // Only a file on this machine can be written, so a web address is refused, and without a toast:
  // the list at the end holds just the two saves.
  EXPECT_FALSE(model->savePictureAs(QUrl("https://example.com/mine.png")));
  const QString path = target.filePath("own.png");
  // No picture is passed: the model keeps the one given to share(), and still has it for the
  // second save below.
  ASSERT_TRUE(model->savePictureAs(QUrl::fromLocalFile(path)));
  EXPECT_EQ(saved(path).pixelColor(5, 5), QColor(Qt::red));
  // A name typed into Qt's own chooser comes back as a bare path.
  const QString typed = target.filePath("typed.png");
  // This URL has no scheme, so it does not count as a local file by Qt's own test, yet it must be
  // accepted as a path.
  ASSERT_TRUE(model->savePictureAs(QUrl(typed)));
  EXPECT_EQ(saved(typed).pixelColor(5, 5), QColor(Qt::red));
  EXPECT_EQ(toasts.messages(), QStringList({"Picture saved", "Picture saved"}));
}

TEST_F(ReceiveShare, APictureThatCouldNotBeTakenIsNeitherCopiedNorSaved) {
  QGuiApplication::clipboard()->setText("before");
  share.answer = {Share::SaveChoice::Outcome::Chosen, target.filePath("mine.png")};
  // A null image is what a failed grab yields. The clipboard keeps its text, and the chooser is
  // not asked although an answer is ready.
  model->share(int(Share::Way::CopyPicture), QImage());
  model->share(int(Share::Way::SavePicture), QImage());
  QCoreApplication::processEvents();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_TRUE(share.asked.isEmpty());
  // There is no earlier picture to fall back on, so handing in a file afterwards fails too.
  EXPECT_FALSE(model->savePictureAs(QUrl::fromLocalFile(target.filePath("mine.png"))));
  EXPECT_TRUE(toasts.toasts.isEmpty());
}
} // namespace
