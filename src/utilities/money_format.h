#pragma once

#include "utilities/number.h"

#include <QString>
#include <utility>

// The one writer of every amount, dollar figure and percentage the client shows: the digits in
// a style, the unit around them and the sign. Pages take the finished text and add only words
// and brackets ("≈ ", " (...)") around it.
class MoneyFormat {
public:
  // How the digits are written.
  enum class Style {
    // A holding of a coin: 8 places without trailing zeros (2.5, 3, 0.00000001); a zero as it
    // came (0 or 0.0). balanceOf picks it or StableBalance for a coin.
    Balance,
    // A holding of a stable coin: exactly 2 places (5.00); a zero as it came.
    StableBalance,
    // A worked-out amount: cut toward zero at 8 places, in the number's default text form
    // (1.12345678, 7.0, 1e-8).
    Truncated,
    // The same cut, written without an exponent or trailing zeros (0.0000001).
    TruncatedDecimal,
    // A number a spreadsheet reads: rounded at 8 places, no exponent, no trailing zeros, no
    // sign on a zero ("-0.5", "12").
    Decimal,
    // A dollar value: cut toward zero to cents, a final ".0" dropped (19.99, 12.5, 12).
    Fiat,
    // A dollar total: rounded to cents, thousands grouped by commas, no trailing zeros (1,234.5).
    Total,
    // A coin's price: the total's form above 1, the default text form otherwise, with at least
    // two decimals (1.00, 1,234.50, 0.000123); an exponent form (1e-7) as it is.
    Price,
    // The number's default text form (5, 0.5).
    Plain,
    // Thousands, millions or billions with a blank ("12.3 K", "250 K", "1.0 M"); a value not
    // scaled (999, 99999) is written in its default text form without its unit.
    Short,
    // The English compact form of the whole number ("1.2K", "123K", "1.5B", "10,000T").
    Compact,
    // Exactly two decimals and "%" (25.00%); an integer as it is (0%).
    Percent,
  };

  // What stands around the digits.
  class Unit {
  public:
    Unit() = default;
    static Unit dollar() { return {QStringLiteral("$"), {}}; }                      // $12.5
    static Unit usd() { return {{}, QStringLiteral(" USD")}; }                      // 12.5 USD
    static Unit dollarUsd() { return {QStringLiteral("$"), usd().after_}; }         // $12.5 USD
    static Unit code(const QString& code) { return {{}, QLatin1Char(' ') + code}; } // 0.5 BTC, as given

  private:
    friend class MoneyFormat;
    Unit(QString before, QString after) : before_(std::move(before)), after_(std::move(after)) {}
    QString before_;
    QString after_;
  };

  enum class Sign {
    AsIs, // a negative value keeps its "-"
    Plus, // "+" before a value whose text has no "-" (an amount received)
  };

  static QString format(const Number& value, Style style, const Unit& unit = {}, Sign sign = Sign::AsIs);

  // The balance style of a coin: USDT and USDC, in any case, keep two places.
  static Style balanceOf(const QString& coin);
};
