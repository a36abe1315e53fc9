// Keeps the catalogue complete as texts are added: every text the sources pass to the lookup
// has a row translated into all seven languages, the rows left in English alone are exactly the
// ones listed as data, and no key is written twice with different translations.
// Deliberate exceptions to the scan are listed, with their reasons, next to this file.

#include "lang/translation_table.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// The closing slash matters: literalLookups() cuts this prefix off by its length, so
// "<root>qml/Page.qml" becomes "qml/Page.qml" with no slash in front.
const QString SourceRoot = QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src/");

// A file that cannot be opened fails the test but still returns a document, an empty one, so
// callers go on with no entries.
QJsonDocument readJson(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return QJsonDocument::fromJson(file.readAll());
}

// A C++ or QML string literal's text: its escapes resolved.
QString unescaped(const QString& literal) {
  QString text;
  for (qsizetype i = 0; i < literal.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (literal[i] != u'\\' || i + 1 == literal.size()) {
      text += literal[i];
      continue;
    }
    const QChar next = literal[++i];
    text += next == u'n' ? QChar(u'\n') : next == u't' ? QChar(u'\t') : next;
  }
  return text;
}

// A looked-up text and the file it stands in, relative to the source root, which is also how the
// exceptions name files.
struct Use {
  QString key;
  QString file;
};

// Every literal text handed to the lookup: I18n.t("...") in QML, i18n(QStringLiteral("..."))
// in C++.
QList<Use> literalLookups() {
  // The group takes a backslash together with the character after it, so an escaped quote does not
  // end the text. The \s* also matches line breaks, so the literal may start on the next line.
  static const QRegularExpression qml(QStringLiteral(R"re(I18n\.t\(\s*"((?:[^"\\]|\\.)*)")re"));
  // The literal has to fill the whole QStringLiteral, as its closing bracket must follow the
  // quote.
  static const QRegularExpression cpp(QStringLiteral(R"re(i18n\(\s*QStringLiteral\(\s*"((?:[^"\\]|\\.)*)"\s*\))re"));
  QList<Use> uses;
  QDirIterator files(SourceRoot, {"*.qml", "*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString path = files.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
      continue;
    const QString source = QString::fromUtf8(file.readAll());
    const QRegularExpression& pattern = path.endsWith(QLatin1String(".qml")) ? qml : cpp;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(source))
      uses.append({unescaped(match.captured(1)), path.mid(SourceRoot.size())});
  }
  return uses;
}

TEST(CatalogueCheck, EveryTextTheSourcesLookUpHasAFullyTranslatedRow) {
  const QJsonObject exceptions = readJson(QStringLiteral(QT_TESTCASE_SOURCEDIR "/lang/lookup_scan_exceptions.json")).object();
  const QJsonObject skippedFiles = exceptions.value("files").toObject();
  const QJsonObject skippedKeys = exceptions.value("keys").toObject();
  const TranslationTable& table = TranslationTable::catalogue();
  const QList<Use> uses = literalLookups();
  // Without a lower bound, a wrong path or a changed way of calling the lookup would find nothing
  // and the test would pass with nothing checked.
  ASSERT_GT(uses.size(), 200) << "the scan found the lookups";
  QStringList faults;
  for (const Use& use : uses) {
    // An exception either leaves out a whole file or leaves out one text wherever it is used.
    if (skippedFiles.contains(use.file) || skippedKeys.contains(use.key))
      continue;
    const TranslationTable::Row* row = table.find(use.key);
    if (!row)
      faults.append(use.file + ": no row for \"" + use.key + "\"");
    else if (row->size() != 7)
      faults.append(use.file + ": \"" + use.key + "\" is shown but English only");
  }
  // A text looked up several times in one file gives the same message each time; one is enough.
  faults.removeDuplicates();
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

// The comparison goes both ways: an English-only row must be listed, and a listed row must still
// be English only, so translating a row means taking it off the list.
TEST(CatalogueCheck, TheEnglishOnlyRowsAreTheListedData) {
  QSet<QString> listed;
  const QJsonObject reasons = readJson(QStringLiteral(QT_TESTCASE_SOURCEDIR "/lang/english_only_rows.json")).object();
  for (auto it = reasons.begin(); it != reasons.end(); ++it) {
    EXPECT_FALSE(it.value().toString().isEmpty()) << "no reason given for " << it.key().toStdString();
    listed.insert(it.key());
  }
  ASSERT_FALSE(listed.isEmpty()) << "the list was read";
  QSet<QString> englishOnly;
  const TranslationTable& table = TranslationTable::catalogue();
  // A row holds one cell for each language it has, so a size of 1 means the English cell alone.
  for (auto it = table.rows().cbegin(); it != table.rows().cend(); ++it)
    if (it.value().size() == 1)
      englishOnly.insert(it.key());
  const QStringList unlisted = QStringList((englishOnly - listed).cbegin(), (englishOnly - listed).cend());
  const QStringList translated = QStringList((listed - englishOnly).cbegin(), (listed - englishOnly).cend());
  EXPECT_TRUE(unlisted.isEmpty()) << "English only but not listed as data: " << unlisted.join(" | ").toStdString();
  EXPECT_TRUE(translated.isEmpty()) << "listed as data but not English only: " << translated.join(" | ").toStdString();
}

TEST(CatalogueCheck, NoKeyIsWrittenTwiceWithDifferentTranslations) {
  // The raw JSON is read here because the table keeps one row per key, the later replacing the
  // earlier, so repeated keys can no longer be seen in it.
  QFile file(QStringLiteral(":/lang/catalogue.json"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QHash<QString, QJsonArray> seen;
  QStringList conflicts;
  for (const QJsonValue& row : QJsonDocument::fromJson(file.readAll()).array()) {
    // A row is a list of column and text pairs with English first: [["en_us", "Buy"], ["ar_ae",
    // "..."]] gives the key "Buy".
    const QString key = row.toArray().first().toArray().last().toString();
    // An exact repeat is allowed. Arrays compare in order, so the same cells in another order
    // count as a conflict.
    if (seen.contains(key) && seen.value(key) != row.toArray())
      conflicts.append(key);
    seen.insert(key, row.toArray());
  }
  EXPECT_TRUE(conflicts.isEmpty()) << conflicts.join(" | ").toStdString();
}
} // namespace
