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
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using namespace receive_test;

struct MatchCase {
  const char* coin;
  const char* network;
  const char* assetType;
  int index; // in wallet(); -1: none
};

void PrintTo(const MatchCase& c, std::ostream* out) {
  *out << c.coin << '/' << c.network << '/' << c.assetType;
}

class CurrencyMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(CurrencyMatch, IsTheFirstWithTheCoinInAnyCaseAndForATokenTheNetwork) {
  const MatchCase& c = GetParam();
  const QList<CurrencyModel> currencies = wallet();
  const std::optional<CurrencyModel> found = findCurrency(
      QString::fromLatin1(c.coin), QString::fromLatin1(c.network), QString::fromLatin1(c.assetType), currencies);
  if (c.index < 0) {
    EXPECT_FALSE(found);
  } else {
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, currencies[c.index]);
  }
}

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
  void SetUp() override { TranslationScope::instance().setLocale(QLocale("en_US")); }
  void TearDown() override {
    TranslationScope::instance().setLocale(QLocale("en_US"));
    PlatformServices::instance().clear();
  }
  std::unique_ptr<ReceiveViewModel> open(const char* coin, const char* network, const char* assetType,
                                         const char* walletType = "Centralized", const char* username = "ann") {
    sessionCubit.onUpdateSession(session(walletType, username));
    auto model = std::make_unique<ReceiveViewModel>(sessionCubit);
    model->setCoin(QString::fromLatin1(coin));
    model->setNetwork(QString::fromLatin1(network));
    model->setAssetType(QString::fromLatin1(assetType));
    return model;
  }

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
  QSignalSpy changed(model.get(), &ReceiveViewModel::changed);
  TranslationScope::instance().setLocale(QLocale("ar_AE"));
  EXPECT_EQ(changed.count(), 1) << "a new language re-reads the texts";
  EXPECT_EQ(model->warningText(), QString::fromUtf8("أرسل فقط usdt (erc20) إلى هذا العنوان وإلا ستفقد أموالك."));
}

TEST_F(ReceiveModel, TheSharedTextNamesTheCoinInUpperCaseThenTheAddressOnTheNextLine) {
  EXPECT_EQ(open("btc", "", "coin")->shareText(), "My velorapay address to receive BTC:\n " + BitcoinAddress);
}

TEST_F(ReceiveModel, CopyPutsTheAddressOnTheClipboardWithTheCopiedToast) {
  open("eth", "", "coin")->copyAddress();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), EthereumAddress);
  EXPECT_EQ(toasts.messages(), QStringList({"Copied"}));
}

TEST_F(ReceiveModel, TheUsernameIsShownAndCopiedWithItsSuffix) {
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
  EXPECT_FALSE(model->usernameTitle().contains(".velorapay"));
  model->copyUsername();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_TRUE(toasts.toasts.isEmpty());
}

TEST_F(ReceiveModel, ACurrencyWithoutAnAddressSaysSoAndNeitherCopiesNorShares) {
  RecordingShare share;
  TemporaryDocuments documents;
  PlatformServices::instance().registerService(PlatformServices::Share, &share);
  PlatformServices::instance().registerService(PlatformServices::FileLocations, &documents);
  QGuiApplication::clipboard()->setText("before");
  const auto model = open("doge", "", "coin");
  ASSERT_TRUE(model->found());
  EXPECT_FALSE(model->hasAddress());
  EXPECT_EQ(model->noAddressText(), "The address for this currency is not available yet.");
  model->copyAddress();
  QImage picture(10, 10, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  EXPECT_FALSE(model->share(picture));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
  EXPECT_TRUE(toasts.toasts.isEmpty());
  EXPECT_TRUE(share.shared.isEmpty());
}

TEST_F(ReceiveModel, NoMatchingCurrencyShowsTheMissingTextAndNothingElse) {
  const auto model = open("xrp", "", "coin");
  EXPECT_FALSE(model->found());
  EXPECT_EQ(model->missingText(), "This currency is no longer in your wallet.");
  EXPECT_TRUE(model->warningText().isEmpty());
  EXPECT_TRUE(model->shareText().isEmpty());
  EXPECT_FALSE(model->hasAddress());
}

TEST_F(ReceiveModel, ShareHandsThePictureAsPngWithTheSharedText) {
  RecordingShare share;
  TemporaryDocuments documents;
  PlatformServices::instance().registerService(PlatformServices::Share, &share);
  PlatformServices::instance().registerService(PlatformServices::FileLocations, &documents);
  const auto model = open("btc", "", "coin");

  EXPECT_FALSE(model->share(QImage())) << "a capture that yielded nothing shares nothing";
  EXPECT_TRUE(share.shared.isEmpty());

  QImage picture(40, 30, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(model->share(picture));
  ASSERT_EQ(share.shared.size(), 1);
  EXPECT_EQ(share.shared[0].second, model->shareText());
  QImage written;
  ASSERT_TRUE(written.load(share.shared[0].first, "PNG"));
  EXPECT_EQ(written.size(), picture.size());
  EXPECT_EQ(written.pixelColor(5, 5), QColor(Qt::red));
}

struct SwitchCase {
  const char* walletType;
  bool shown;
};

class TheSwitch : public ReceiveModel, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(TheSwitch, ShowsOnlyForACentralizedWallet) {
  EXPECT_EQ(open("btc", "", "coin", GetParam().walletType)->showsSwitch(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(WalletTypes, TheSwitch,
                         ::testing::Values(SwitchCase{"Centralized", true}, SwitchCase{"CENTRALIZED", true},
                                           SwitchCase{"decentralized", false}, SwitchCase{"", false}));

} // namespace
