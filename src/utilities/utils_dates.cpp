#include "utilities/utils.h"

#include "lang/localization.h"

#include <QDebug>
#include <QRegularExpression>

namespace {

// Month and weekday names are always the English ones, whatever the machine's language.
const QLocale& english() {
  static const QLocale locale(QLocale::English, QLocale::UnitedStates);
  return locale;
}

QString twoDigits(int value) {
  return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Index of an English three-letter abbreviation among `names` (1-based), 0 when none.
int indexOfShortName(const QString& text, int count, QString (QLocale::*name)(int, QLocale::FormatType) const) {
  for (int i = 1; i <= count; ++i)
    if ((english().*name)(i, QLocale::ShortFormat).compare(text, Qt::CaseInsensitive) == 0)
      return i;
  return 0;
}

// A publication time such as "Tue, 05 Mar 2024 14:03:00 +0200" as an instant; an invalid
// QDateTime when the text is not one. Zones are numeric (sign, hours, minutes) or GMT/UT/UTC/Z.
QDateTime readPublicationTime(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral(
      "^\\s*([A-Za-z]{3}),\\s*(\\d{1,2})\\s+([A-Za-z]{3})\\s+(\\d{1,4})\\s+(\\d{1,2}):(\\d{1,2}):(\\d{1,2})"
      "\\s+(?:([+-])(\\d{2})(\\d{2})|GMT|UTC|UT|Z)\\s*$"));
  const auto match = pattern.match(text);
  if (!match.hasMatch() || indexOfShortName(match.captured(1), 7, &QLocale::dayName) == 0)
    return {};
  const QDate date(match.captured(4).toInt(), indexOfShortName(match.captured(3), 12, &QLocale::monthName),
                   match.captured(2).toInt());
  const QTime time(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(7).toInt());
  if (!date.isValid() || !time.isValid())
    return {};
  // The wall-clock time minus the zone's offset is the time in UTC. The offset's minutes count
  // too: a +0530 item would otherwise look half an hour younger than it is.
  const int sign = match.captured(8) == QLatin1String("-") ? -1 : 1;
  const int offsetSeconds = sign * (match.captured(9).toInt() * 3600 + match.captured(10).toInt() * 60);
  return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

// Each word is looked up on its own; the count stays a plain number.
// "2 hours ago": each language places the count and its unit in its own order ("منذ 2 ساعات").
QString ago(qint64 count, const char* one, const char* many) {
  const QString span = QString::number(count) + QLatin1Char(' ') + i18n(QString::fromLatin1(count == 1 ? one : many));
  return i18n(QStringLiteral("%s ago")).replace(QStringLiteral("%s"), span);
}

} // namespace

QString Utils::formatDateText(const QString& date) {
  // The leading date is read; a time that follows it is ignored.
  static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})"));
  const auto match = pattern.match(date);
  const QDate day = match.hasMatch()
                        ? QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt())
                        : QDate();
  if (!day.isValid()) {
    qWarning() << "formatDateText: not a yyyy-MM-dd date:" << date;
    return {};
  }
  return getCorrectWordingTitle(day.day()) + QLatin1Char(' ') + english().monthName(day.month(), QLocale::ShortFormat) +
         QLatin1Char(' ') + QString::number(day.year());
}

QString Utils::getCorrectWordingTitle(int day) {
  // 11th, 12th and 13th take "th" although they end in 1, 2 and 3.
  const bool teen = day % 100 >= 11 && day % 100 <= 13;
  const char* suffix = "th";
  if (!teen && day % 10 == 1)
    suffix = "st";
  else if (!teen && day % 10 == 2)
    suffix = "nd";
  else if (!teen && day % 10 == 3)
    suffix = "rd";
  return QString::number(day) + QLatin1String(suffix);
}

QString Utils::getTimingFormat(const QDateTime& time) {
  const QDate d = time.date();
  const QTime t = time.time();
  return twoDigits(d.day()) + QLatin1Char('-') + twoDigits(d.month()) + QLatin1Char('-') + QString::number(d.year()) +
         QLatin1Char(' ') + twoDigits(t.hour()) + QLatin1Char(':') + twoDigits(t.minute()) + QLatin1Char(':') +
         twoDigits(t.second());
}

QString Utils::getMonthName(const QDateTime& time) {
  return english().dayName(time.date().dayOfWeek(), QLocale::ShortFormat).toUpper();
}

QString Utils::getNewsDifferenceDate(const QString& published) {
  const QDateTime publishedAt = readPublicationTime(published);
  if (!publishedAt.isValid()) {
    qWarning() << "getNewsDifferenceDate: unreadable publication time:" << published;
    return {};
  }
  const qint64 seconds = publishedAt.secsTo(now());
  // A time ahead of the clock (a skewed feed or machine) is as new as it gets.
  if (seconds < 60)
    return i18n(QStringLiteral("Just now"));
  const qint64 minutes = seconds / 60;
  const qint64 hours = seconds / 3600;
  const qint64 days = seconds / 86400;
  if (minutes < 60)
    return ago(minutes, "minute", "minutes");
  if (hours >= 24)
    return ago(days, "day", "days");
  return ago(hours, "hour", "hours");
}
