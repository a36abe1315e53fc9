/*
 * Turns one transaction into the map the details dialog draws: a headline amount, an icon and a
 * list of labelled rows. The direction, internal or external kind, and token or coin decide which
 * rows appear and what they hold. A separate lookup finds the matching session currency, whose
 * icon is preferred when the caller passes it in.
 */
#include "presentation/screens/transactions/transaction_details.h"

#include "presentation/screens/transactions/transaction_lookups.h"
#include "utilities/money_format.h"
#include "utilities/utils.h"

#include <QDateTime>
#include <QUrl>
#include <cmath>

std::optional<CurrencyModel> currencyOfTransaction(const TransactionsModel& t, const QList<CurrencyModel>& currencies) {
  if (isToken(t)) {
    // The loop runs to the end on purpose, so the last match wins over earlier duplicates. The
    // code is compared without case, the network exactly.
    std::optional<CurrencyModel> last;
    for (const CurrencyModel& c : currencies)
      if (c.coin.compare(t.currency(), Qt::CaseInsensitive) == 0 && c.network == t.assetNetwork())
        last = c;
    return last;
  }
  // Fields are the outer loop, so a name match anywhere in the list beats a coin-code match that
  // stands earlier.
  for (QString CurrencyModel::*field : {&CurrencyModel::name, &CurrencyModel::coin})
    for (const CurrencyModel& c : currencies)
      if ((c.*field).compare(t.coinName(), Qt::CaseInsensitive) == 0)
        return c;
  return std::nullopt;
}

namespace {

QVariantMap row(const char* label, const QString& value, bool copy = false, bool monospaced = false) {
  // Values are shown as they are by default; a caller whose value is a catalogue key sets
  // "translate" afterwards.
  return {{QStringLiteral("label"), QString::fromLatin1(label)},
          {QStringLiteral("value"), value},
          {QStringLiteral("translate"), false},
          {QStringLiteral("copy"), copy},
          {QStringLiteral("monospaced"), monospaced}};
}

// Only a web page opens from the dialog; anything else the backend sends is not a link.
QString explorerOf(const TransactionsModel& t) {
  const QString page = t.explorer();
  const QUrl url(page, QUrl::StrictMode);
  const bool web = url.isValid() && !url.host().isEmpty() &&
                   (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
  // Internal transfers give no link, even when the backend sends a valid page.
  return !isInternal(t) && web ? page : QString();
}

} // namespace

QVariantMap transactionDetails(const TransactionsModel& t, const std::optional<CurrencyModel>& currency,
                               const QList<CurrencyModel>& currencies, const QTimeZone& zone) {
  const QString unit = transactionUnit(t).toUpper();
  // A user name is shown in the normal font; a counterpart without one is set monospaced.
  const bool named = isInternal(t) && !t.userName().isEmpty();
  QVariantList rows;
  rows.append(row(isSend(t) ? "To" : "From", counterpartText(t), true, !named));
  rows.append(row("Network", isToken(t) ? t.assetNetwork() : t.coinName()));
  // The fee row is for sent transactions only. The sign is dropped, so -0.5 and 0.5 read the same.
  if (isSend(t))
    rows.append(row("Network fee", MoneyFormat::format(std::abs(t.fee), MoneyFormat::Style::TruncatedDecimal,
                                                       MoneyFormat::Unit::code(unit))));
  // The backend writes the kind in lower case ("internal"); the catalogue's key is "Internal".
  const QString type = t.type().isEmpty() ? QStringLiteral("External") : t.type().front().toUpper() + t.type().mid(1);
  QVariantMap kind = row("Transaction type", type);
  kind.insert(QStringLiteral("translate"), true);
  rows.append(kind);
  // This row uses amount, while the headline below uses fullAmount, so the two can differ.
  rows.append(row("Received amount", MoneyFormat::format(std::abs(t.amount), MoneyFormat::balanceOf(unit),
                                                         MoneyFormat::Unit::code(unit))));
  if (!isInternal(t))
    rows.append(row("Txid", t.trId(), true, true));
  rows.append(row("Date", Utils::getTimingFormat(QDateTime::fromSecsSinceEpoch(t.time, zone))));
  // Without a currency the icon is looked up in the whole list by the transaction's image code.
  return {
      {QStringLiteral("title"), isSend(t) ? QStringLiteral("Sent Amount") : QStringLiteral("Received Amount")},
      {QStringLiteral("icon"), currency ? currency->icon : getCoinImage(transactionImageCode(t), currencies)},
      {QStringLiteral("amount"), MoneyFormat::format(std::abs(t.fullAmount), MoneyFormat::balanceOf(unit))},
      {QStringLiteral("unit"), unit},
      {QStringLiteral("pending"), t.trusted == false},
      {QStringLiteral("explorer"), explorerOf(t)},
      {QStringLiteral("rows"), rows},
  };
}
