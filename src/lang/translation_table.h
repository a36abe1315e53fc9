#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <utility>

// The process-wide table of translations, keyed by the English text itself. A row keeps its
// columns in the order the catalogue lists them; each column key names a language
// ("en_us", "ar_ae", "ur_PK", ...). Built once, never changed afterwards.
class TranslationTable {
public:
  using Column = std::pair<QString, QString>; // column key, translated text
  using Row = QList<Column>;

  static constexpr auto defaultColumn = "en_us";
  static constexpr auto cataloguePath = ":/lang/catalogue.json";

  // Keys the row by its "en_us" cell; a row whose key is already present replaces that row.
  // A row without an "en_us" cell has no key and is ignored.
  void addRow(Row row);
  const Row* find(const QString& key) const;
  qsizetype size() const { return rows_.size(); }
  const QHash<QString, Row>& rows() const { return rows_; }

  // Reads a JSON array of rows, each an array of [column key, text] pairs, adding the rows in
  // order. Malformed rows are skipped (and logged); a document that is not an array gives an
  // empty table.
  static TranslationTable fromJson(const QByteArray& json);

  // The catalogue compiled into the library, read on first use.
  static const TranslationTable& catalogue();

private:
  QHash<QString, Row> rows_;
};
