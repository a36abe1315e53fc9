/*
 * Derives what a transaction is shown with from its category, asset type and the currency list:
 * pictures, unit, counterpart, description and signed amount. The functions are stateless, and the
 * small tests isSend(), isToken() and isInternal() steer the others. Codes and names are compared
 * without regard to case, except in transactionImageText(), which matches exact spellings.
 */
#include "presentation/screens/transactions/transaction_lookups.h"

#include "lang/localization.h"
#include "utilities/money_format.h"

#include <cmath>

namespace {

// The field to compare is passed as a member pointer, so networks and coins share one search. With
// currencies BTC and ETH in that order, "eth" finds the ETH icon, while an unknown "xyz" falls
// back to the first one, BTC's.
QString iconWhere(const QList<CurrencyModel>& currencies, const QString& wanted, QString CurrencyModel::*field) {
  if (currencies.isEmpty())
    return {};
  const QString key = wanted.toLower();
  for (const CurrencyModel& c : currencies)
    if ((c.*field).toLower() == key)
      return c.icon;
  return currencies.first().icon;
}

} // namespace

// A network is looked up by currency name, not by coin code or by the currency's own network
// field.
QString getNetworkImage(const QString& network, const QList<CurrencyModel>& currencies) {
  return iconWhere(currencies, network, &CurrencyModel::name);
}

QString getCoinImage(const QString& coin, const QList<CurrencyModel>& currencies) {
  return iconWhere(currencies, coin, &CurrencyModel::coin);
}

QString getCategoryText(const QString& category) {
  return category.compare(QLatin1String("receive"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Received")
                                                                              : QStringLiteral("Sent");
}

QString transactionImageText(const QString& category) {
  if (category == QLatin1String("exchange"))
    return QStringLiteral("assets/images/exchange-icon.png");
  if (category == QLatin1String("receive"))
    return QStringLiteral("assets/images/deposit-icon.png");
  if (category == QLatin1String("send"))
    return QStringLiteral("assets/images/withdraw-icon.png");
  if (category == QLatin1String("NFT"))
    return QStringLiteral("assets/images/nft-icon.png");
  if (category == QLatin1String("Card"))
    return QStringLiteral("assets/images/cards-icon.png");
  // Every category not spelled exactly as above gets this picture, an empty one included.
  return QStringLiteral("assets/images/buy-icon.png");
}

bool isSend(const TransactionsModel& t) {
  return t.category().compare(QLatin1String("send"), Qt::CaseInsensitive) == 0;
}

bool isToken(const TransactionsModel& t) {
  return t.assetType().compare(QLatin1String("token"), Qt::CaseInsensitive) == 0;
}

bool isInternal(const TransactionsModel& t) {
  return t.type().compare(QLatin1String("internal"), Qt::CaseInsensitive) == 0;
}

// Only a token's code is upper-cased; transactionImageCode() picks the same field unchanged, since
// the icon search ignores case.
QString transactionUnit(const TransactionsModel& t) {
  return isToken(t) ? t.currency().toUpper() : t.coin();
}

QString transactionImageCode(const TransactionsModel& t) {
  return isToken(t) ? t.currency() : t.coin();
}

QString counterpartText(const TransactionsModel& t) {
  // An internal transfer without a username falls through to the address.
  if (isInternal(t) && !t.userName().isEmpty())
    return t.userName() + QStringLiteral(".velorapay");
  return isSend(t) ? t.to() : t.from();
}

QString getTransactionDescription(const TransactionsModel& t) {
  const QString category = t.category().toLower();
  if (category == QLatin1String("send"))
    return i18n(QStringLiteral("To")) + QStringLiteral(": ") + counterpartText(t);
  if (category == QLatin1String("receive"))
    return i18n(QStringLiteral("From")) + QStringLiteral(": ") + counterpartText(t);
  return {};
}

// The category alone decides the sign: std::abs drops whatever sign fullAmount carries, so a
// receive stored as -2 is still shown as a plus amount, and a send stored as -2 is shown without a
// minus.
QString signedAmountText(const TransactionsModel& t) {
  return MoneyFormat::format(std::abs(t.fullAmount), MoneyFormat::balanceOf(t.currency()),
                             MoneyFormat::Unit::code(transactionUnit(t)),
                             isSend(t) ? MoneyFormat::Sign::AsIs : MoneyFormat::Sign::Plus);
}
