/*
 * Finds a currency in the session's list and turns one into the map of finished texts the views
 * show. Both functions keep no state and return copies, so a later change of the list does not
 * reach a result already handed out.
 */
#include "presentation/screens/select_currency/currency_rows.h"

#include "utilities/money_format.h"

std::optional<CurrencyModel> findCurrency(const QString& coin, const QString& network, const QString& assetType,
                                          const QList<CurrencyModel>& currencies) {
  const QString wanted = coin.toLower();
  // The network counts for tokens alone, and it is compared exactly, case included. With one token
  // coin listed on two networks, the network picks the second; for another asset type the first
  // entry with that coin wins.
  const bool token = assetType.toLower() == QLatin1String("token");
  for (const CurrencyModel& c : currencies)
    if (c.coin.toLower() == wanted && (!token || c.network == network))
      return c;
  return std::nullopt;
}

QVariantMap currencyRow(const CurrencyModel& c, const QList<CurrencyModel>& currencies) {
  const bool isToken = c.isToken();
  return {
      {QStringLiteral("coin"), c.coin.toUpper()},
      {QStringLiteral("name"), c.name},
      {QStringLiteral("icon"), c.icon},
      {QStringLiteral("type"), c.type},
      {QStringLiteral("isToken"), isToken},
      {QStringLiteral("network"), c.network},
      {QStringLiteral("badge"), isToken ? getNetworkImage(c.network, currencies) : QString()},
      {QStringLiteral("price"),
       MoneyFormat::format(c.marketPriceVsDollar, MoneyFormat::Style::Price, MoneyFormat::Unit::dollar())},
      {QStringLiteral("balance"),
       MoneyFormat::format(c.balance, MoneyFormat::balanceOf(c.coin), MoneyFormat::Unit::code(c.coin.toUpper()))},
      {QStringLiteral("value"),
       MoneyFormat::format(c.amountInDollar, MoneyFormat::Style::Fiat, MoneyFormat::Unit::dollarUsd())},
  };
}
