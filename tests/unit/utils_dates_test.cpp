/*
 * Checks the date and time texts: day with suffix, weekday name, timing format and the age of a
 * news item. Tables feed text or day numbers to one Utils function each, and unreadable input is
 * expected to give an empty text. Two pieces of shared state are changed on the way, the default
 * QLocale and the Utils clock, and the fixtures put them back; the translation test restores its
 * locale itself.
 */
#include "lang/translation_scope.h"
#include "utilities/utils.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Month and weekday names must not follow the machine's language.
class RussianDefaultLocale : public ::testing::Test {
protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
  void TearDown() override { QLocale::setDefault(previous_); }

private:
  // Copies the default locale when the fixture is constructed, which is before SetUp changes it.
  QLocale previous_;
};

struct DateTextCase {
  const char* date;
  const char* text;
};

class DateText : public ::testing::TestWithParam<DateTextCase> {};

TEST_P(DateText, WritesDaySuffixMonthAndYear) {
  EXPECT_EQ(Utils::formatDateText(QString::fromLatin1(GetParam().date)).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateText,
    ::testing::Values(DateTextCase{"2024-03-05", "5th Mar 2024"}, DateTextCase{"2024-01-22", "22nd Jan 2024"},
                      DateTextCase{"2024-01-01", "1st Jan 2024"}, DateTextCase{"2023-12-02", "2nd Dec 2023"},
                      DateTextCase{"2023-11-03", "3rd Nov 2023"}, DateTextCase{"2024-02-29", "29th Feb 2024"},
                      DateTextCase{"2024-03-05 10:15:00", "5th Mar 2024"}));

// Neither 29 February 2023 nor month 13 exists, and day-first order is not accepted; the result is
// empty, not a nearby date.
INSTANTIATE_TEST_SUITE_P(Unreadable, DateText,
                         ::testing::Values(DateTextCase{"", ""}, DateTextCase{"yesterday", ""},
                                           DateTextCase{"2023-02-29", ""}, DateTextCase{"2024-13-01", ""},
                                           DateTextCase{"05-03-2024", ""}));

using EnglishNames = RussianDefaultLocale;

TEST_F(EnglishNames, AreUsedForMonthsAndWeekdays) {
  EXPECT_EQ(Utils::formatDateText(QStringLiteral("2024-05-09")), QStringLiteral("9th May 2024"));
  // getMonthName gives the short weekday in capitals, not a month: 7 March 2024 was a Thursday.
  EXPECT_EQ(Utils::getMonthName(QDateTime(QDate(2024, 3, 7), QTime(12, 0))), QStringLiteral("THU"));
}

struct WordingCase {
  int day;
  const char* text;
};

class WordingTitle : public ::testing::TestWithParam<WordingCase> {};

TEST_P(WordingTitle, SuffixesOnlyOneTwoThreeSpecially) {
  EXPECT_EQ(Utils::getCorrectWordingTitle(GetParam().day).toStdString(), GetParam().text);
}

// 11, 12 and 13 take th although they end in 1, 2 and 3; from 21 on the last digit decides again,
// and 0 falls under th.
INSTANTIATE_TEST_SUITE_P(Days, WordingTitle,
                         ::testing::Values(WordingCase{1, "1st"}, WordingCase{2, "2nd"}, WordingCase{3, "3rd"},
                                           WordingCase{4, "4th"}, WordingCase{11, "11th"}, WordingCase{12, "12th"},
                                           WordingCase{13, "13th"}, WordingCase{21, "21st"}, WordingCase{22, "22nd"},
                                           WordingCase{23, "23rd"}, WordingCase{31, "31st"}, WordingCase{0, "0th"}));

TEST(TimingFormat, PadsAllButTheYear) {
  EXPECT_EQ(Utils::getTimingFormat(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))),
            QStringLiteral("05-03-2024 09:07:03"));
  EXPECT_EQ(Utils::getTimingFormat(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))),
            QStringLiteral("31-12-2024 23:59:59"));
  // A year below 1000 keeps its three digits, while day, month and time are filled up to two.
  EXPECT_EQ(Utils::getTimingFormat(QDateTime(QDate(999, 1, 1), QTime(0, 0))), QStringLiteral("01-01-999 00:00:00"));
}

TEST(TimingFormat, UsesTheDateTimesOwnFields) {
  // In UTC this is 20:02:03 on 4 March; the text must keep the fields as given, without a
  // conversion.
  const QDateTime atPlusFive(QDate(2024, 3, 5), QTime(1, 2, 3), QTimeZone(5 * 3600));
  EXPECT_EQ(Utils::getTimingFormat(atPlusFive), QStringLiteral("05-03-2024 01:02:03"));
}

TEST(MonthName, IsTheCapitalisedWeekday) {
  const char* expected[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
  for (int i = 0; i < 7; ++i) // 4 March 2024 is a Monday
    EXPECT_EQ(Utils::getMonthName(QDateTime(QDate(2024, 3, 4 + i), QTime(8, 0))).toStdString(), expected[i]);
}

struct AgeCase {
  const char* published;
  const char* age;
};

// The clock stands at 14:00:00 UTC on Tuesday 5 March 2024.
class NewsAge : public ::testing::TestWithParam<AgeCase> {
protected:
  void SetUp() override {
    // The instant is handed over in the machine's zone, so the ages hold only if instants are
    // subtracted, not clock fields.
    Utils::setClock([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 0), Qt::UTC).toLocalTime(); });
  }
  // An empty function brings the real clock back, so the fixed time does not leak into other
  // tests.
  void TearDown() override { Utils::setClock({}); }
};

TEST_P(NewsAge, CountsWholeUnitsSincePublication) {
  EXPECT_EQ(Utils::getNewsDifferenceDate(QString::fromLatin1(GetParam().published)).toStdString(), GetParam().age);
}

// Units are cut, not rounded: 15:00:01 +0200 is 13:00:01 UTC and stays at 59 minutes. Below 60
// seconds, and for a time ahead of the clock, the text is "Just now". 19:20 +0530 is 13:50 UTC,
// ten minutes back.
INSTANTIATE_TEST_SUITE_P(
    Ages, NewsAge,
    ::testing::Values(AgeCase{"Tue, 05 Mar 2024 13:59:30 +0000", "Just now"},
                      AgeCase{"Tue, 05 Mar 2024 13:59:01 +0000", "Just now"},
                      AgeCase{"Tue, 05 Mar 2024 13:59:00 +0000", "1 minute ago"},
                      AgeCase{"Tue, 05 Mar 2024 15:00:01 +0200", "59 minutes ago"}, // 59 min 59 s
                      AgeCase{"Tue, 05 Mar 2024 08:00:00 -0500", "1 hour ago"},
                      AgeCase{"Tue, 05 Mar 2024 12:00:00 +0000", "2 hours ago"},
                      AgeCase{"Mon, 04 Mar 2024 14:00:01 +0000", "23 hours ago"},
                      AgeCase{"Mon, 04 Mar 2024 09:00:00 -0500", "1 day ago"}, // exactly 24 hours
                      AgeCase{"Sun, 03 Mar 2024 16:00:00 +0200", "2 days ago"},
                      AgeCase{"Tue, 5 Mar 2024 13:00:00 +0000", "1 hour ago"}, // one-digit day
                      AgeCase{"Tue, 05 Mar 2024 13:00:00 GMT", "1 hour ago"},
                      AgeCase{"Tue, 05 Mar 2024 19:20:00 +0530", "10 minutes ago"}, // the zone's minutes count
                      AgeCase{"Tue, 05 Mar 2024 14:30:00 +0000", "Just now"}));     // ahead of the clock

// GMT is read but EST is not, and a missing zone is not taken for UTC. A day that does not exist
// and unknown month or weekday names also give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Unreadable, NewsAge,
    ::testing::Values(AgeCase{"", ""}, AgeCase{"yesterday", ""}, AgeCase{"Tue, 05 Mar 2024 13:00:00 EST", ""},
                      AgeCase{"Tue, 05 Mar 2024 13:00:00", ""}, AgeCase{"Tue, 31 Feb 2024 13:00:00 +0000", ""},
                      AgeCase{"Tue, 05 Mrz 2024 13:00:00 +0000", ""}, AgeCase{"Xyz, 05 Mar 2024 13:00:00 +0000", ""}));

TEST_F(NewsAge, TranslatesEachWordButNotTheCount) {
  TranslationScope::instance().setLocale(QLocale(QLocale::Spanish, QLocale::Argentina));
  const QString age = Utils::getNewsDifferenceDate(QStringLiteral("Tue, 05 Mar 2024 12:00:00 +0000"));
  const QString justNow = Utils::getNewsDifferenceDate(QStringLiteral("Tue, 05 Mar 2024 13:59:30 +0000"));
  TranslationScope::instance().setLocale(QLocale(QLocale::Arabic, QLocale::UnitedArabEmirates));
  const QString arabic = Utils::getNewsDifferenceDate(QStringLiteral("Tue, 05 Mar 2024 12:00:00 +0000"));
  // The scope is shared by the whole process, so English is set again before the checks, and a
  // failing one cannot leave Arabic behind.
  TranslationScope::instance().setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(age, QStringLiteral("hace 2 horas"));
  EXPECT_EQ(arabic, QString::fromUtf8("منذ 2 ساعات")); // "ago" leads in Arabic
  EXPECT_EQ(justNow, QStringLiteral("Recién"));
}

} // namespace
