#include "presentation/screens/select_currency/currency_rows.h"

#include "utilities/utils.h"

std::optional<CurrencyModel> findCurrency(const QString& coin, const QString& network, const QString& assetType,
                                          const QList<CurrencyModel>& currencies) {
  const QString wanted = coin.toLower();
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
      {QStringLiteral("price"), QLatin1Char('$') + Utils::formatNumberCoinPrice(c.marketPriceVsDollar)},
      {QStringLiteral("balance"), (Utils::getBalanceFraction(c.balance, c.coin) + QLatin1Char(' ') + c.coin).toUpper()},
      {QStringLiteral("value"), QLatin1Char('$') + Utils::formatNumberFiat(c.amountInDollar) + QStringLiteral(" USD")},
  };
}
