/*
 * Turns one reading of the session into the texts, tags and address of the receive page. The
 * opening parameters arrive through three setters, and a change of one looks the currency up again
 * in the stored list; the getters work from the found currency, or give empty values without one.
 * The list has to be read before the last setter runs, since reading it does not repeat the
 * lookup. Sharing goes from share through the coroutine shareAs to the desktop's service, and may
 * come back as ownChooserNeeded, which the page answers with savePictureAs.
 */
#include "presentation/screens/receive/receive_view_model.h"

#include "lang/localization.h"
#include "lang/translation_scope.h"
#include "my_app.h"
#include "presentation/screens/select_currency/currency_rows.h"
#include "state/coroutine_guard.h"
#include "state/session_cubit.h"
#include "utilities/chosen_file.h"
#include "utilities/ui_services.h"
#include "utilities/utils.h"

#include <QBuffer>

namespace {
const QString UsernameSuffix = QStringLiteral(".velorapay");
}

ReceiveViewModel::ReceiveViewModel(QObject* parent) : PageState(parent) {
  // Every text is made in the language of the moment: a new language re-reads them all.
  connect(&TranslationScope::instance(), &TranslationScope::localeChanged, this, &ReceiveViewModel::changed);
}

ReceiveViewModel::ReceiveViewModel(const SessionCubit& sessionCubit, QObject* parent) : ReceiveViewModel(parent) {
  read(sessionCubit.session());
}

void ReceiveViewModel::attach(MyApp& app) {
  read(app.blocProviders().sessionCubit().session());
}

void ReceiveViewModel::read(const Session& session) {
  currencies_ = session.currencyList;
  username_ = session.username();
  // The wallet type is compared without regard to case, so "Centralized" counts too; a session
  // without a type hides the switch.
  showsSwitch_ = session.walletType.value_or(QString()).toLower() == QLatin1String("centralized");
}

void ReceiveViewModel::setCoin(const QString& coin) {
  if (coin == coin_)
    return;
  coin_ = coin;
  select();
}

void ReceiveViewModel::setNetwork(const QString& network) {
  if (network == network_)
    return;
  network_ = network;
  select();
}

void ReceiveViewModel::setAssetType(const QString& assetType) {
  if (assetType == assetType_)
    return;
  assetType_ = assetType;
  select();
}

// The setters run one after another, so the lookup also happens on half-set parameters and may
// find nothing until the last one is in.
void ReceiveViewModel::select() {
  selected_ = findCurrency(coin_, network_, assetType_, currencies_);
  emit changed();
}

QVariantMap ReceiveViewModel::picture() const {
  // Without a currency, an empty row: the page's picture stays blank.
  return currencyRow(selected_.value_or(CurrencyModel{}), currencies_);
}

QString ReceiveViewModel::missingText() const {
  return i18n(QStringLiteral("This currency is no longer in your wallet."));
}

// For a token with coin USDT and network id TRC20 the English text reads "Only send USDT (TRC20)
// to this address or you will lose your funds."; a coin that is no token goes without the bracket.
QString ReceiveViewModel::warningText() const {
  if (!selected_)
    return {};
  // The phrases are translated; the coin and the network id stay as the wallet names them.
  QString text = i18n(QStringLiteral("Only send")) + QLatin1Char(' ') + selected_->coin + QLatin1Char(' ');
  if (selected_->isToken())
    text += QLatin1Char('(') + selected_->networkId + QStringLiteral(") ");
  return text + i18n(QStringLiteral("to this address or you will lose your funds")) + QLatin1Char('.');
}

QStringList ReceiveViewModel::tags() const {
  if (!selected_ || !selected_->isToken())
    return {};
  return {selected_->network, selected_->standard};
}

QString ReceiveViewModel::name() const {
  return selected_ ? selected_->name : QString();
}

QString ReceiveViewModel::address() const {
  return selected_ ? selected_->address : QString();
}

QString ReceiveViewModel::noAddressText() const {
  return i18n(QStringLiteral("The address for this currency is not available yet."));
}

QString ReceiveViewModel::shareText() const {
  if (!selected_)
    return {};
  // Sent to someone else, in the words the service uses everywhere: not translated.
  return QStringLiteral("My velorapay address to receive ") + selected_->coin.toUpper() + QStringLiteral(":\n ") +
         selected_->address;
}

QString ReceiveViewModel::usernameTitle() const {
  return hasUsername() ? username_ + UsernameSuffix : i18n(QStringLiteral("You have no username yet"));
}

QString ReceiveViewModel::usernameCaption() const {
  return i18n(hasUsername() ? QStringLiteral("You can receive crypto with your username from other velorapay users")
                            : QStringLiteral("Your velorapay username enables seamless peer-to-peer payments."));
}

void ReceiveViewModel::copyAddress() const {
  if (hasAddress())
    Utils::copyTextMarginToast(address());
}

void ReceiveViewModel::copyUsername() const {
  if (hasUsername())
    Utils::copyTextMarginToast(username_ + UsernameSuffix);
}

QVariantList ReceiveViewModel::shareWays() const {
  QVariantList ways;
  for (const Share::Way way : UiServices::instance().shareWays()) {
    switch (way) {
    case Share::Way::CopyText:
      ways.append(QVariantMap{{QStringLiteral("way"), int(way)},
                              {QStringLiteral("text"), i18n(QStringLiteral("Copy text"))},
                              {QStringLiteral("name"), QStringLiteral("shareCopyText")}});
      break;
    case Share::Way::CopyPicture:
      ways.append(QVariantMap{{QStringLiteral("way"), int(way)},
                              {QStringLiteral("text"), i18n(QStringLiteral("Copy picture"))},
                              {QStringLiteral("name"), QStringLiteral("shareCopyPicture")}});
      break;
    case Share::Way::SavePicture:
      ways.append(QVariantMap{{QStringLiteral("way"), int(way)},
                              {QStringLiteral("text"), i18n(QStringLiteral("Save picture…"))},
                              {QStringLiteral("name"), QStringLiteral("shareSavePicture")}});
      break;
    }
  }
  return ways;
}

void ReceiveViewModel::share(int way, const QImage& cardPicture) {
  // The number comes from the page as a plain int, so it is checked before the cast. The test
  // relies on CopyText being the lowest and SavePicture the highest value of Share::Way; a way
  // added outside that range would be refused here.
  if (!hasAddress() || way < int(Share::Way::CopyText) || way > int(Share::Way::SavePicture))
    return;
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // A null picture or a failed encoding leaves png empty, so half-written data is not passed on.
  if (!cardPicture.isNull() && !cardPicture.save(&buffer, "PNG"))
    png.clear();
  [[maybe_unused]] const auto sharing = shareAs(Share::Way(way), png);
}

// Takes png by value, because the caller's array is gone once share returns at the first
// suspension.
QCoro::Task<void> ReceiveViewModel::shareAs(Share::Way way, QByteArray png) {
  const CoroutineGuard guard(this);
  const UiServices::ShareResult result = co_await UiServices::instance().share(way, shareText(), png);
  // The guard is tested first: after the wait the view model may be gone, and the lines below
  // touch its members.
  if (!guard || result != UiServices::ShareResult::OwnChooserNeeded)
    co_return;
  // Stored before the signal, since a page that answers at once calls savePictureAs, which reads
  // it.
  pictureToSave_ = png;
  emit ownChooserNeeded(QUrl::fromLocalFile(UiServices::instance().suggestedPicturePath()));
}

// Gives false without a stored picture or a usable local path. The picture is kept after a save,
// so the page can ask again with another file.
bool ReceiveViewModel::savePictureAs(const QUrl& file) {
  const QString path = chosenLocalFile(file);
  if (pictureToSave_.isEmpty() || path.isEmpty())
    return false;
  return UiServices::instance().savePicture(path, pictureToSave_);
}
