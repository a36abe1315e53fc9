/*
 * Turns the JSON catalogue into a hash of rows and answers lookups by English text. Each array
 * element is checked by rowFromJson() and, if well formed, handed to addRow(), which takes the key
 * from the row itself. Bad input costs only the row concerned, or leaves an empty table when the
 * document as a whole is unusable.
 */
#include "lang/translation_table.h"

#include "lang/localization.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <optional>

namespace {

std::optional<TranslationTable::Row> rowFromJson(const QJsonValue& value) {
  if (!value.isArray())
    return std::nullopt;
  TranslationTable::Row row;
  for (const QJsonValue& cell : value.toArray()) {
    const QJsonArray pair = cell.toArray();
    // A cell that is not an array converts to an empty one and fails the size test; one bad cell
    // rejects the whole row.
    if (pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString())
      return std::nullopt;
    row.append({pair.at(0).toString(), pair.at(1).toString()});
  }
  return row;
}

} // namespace

void TranslationTable::addRow(Row row) {
  for (const Column& column : row) {
    if (column.first == QLatin1String(defaultColumn)) {
      // The key is copied because the row is given up in the next statement; returning at once
      // also ends the walk over it.
      const QString key = column.second;
      rows_.insert(key, std::move(row));
      return;
    }
  }
  qCWarning(lcI18n) << "catalogue row without an" << defaultColumn << "cell ignored";
}

const TranslationTable::Row* TranslationTable::find(const QString& key) const {
  const auto it = rows_.constFind(key);
  // Points into the hash, so it holds only until the table is next changed or destroyed.
  return it == rows_.cend() ? nullptr : &it.value();
}

TranslationTable TranslationTable::fromJson(const QByteArray& json) {
  TranslationTable table;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &error);
  if (!document.isArray()) {
    qCWarning(lcI18n) << "translation catalogue is not a JSON array"
                      << (error.error == QJsonParseError::NoError ? QString() : error.errorString());
    return table;
  }
  const QJsonArray rows = document.array();
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (auto row = rowFromJson(rows.at(i)))
      table.addRow(std::move(*row));
    else
      qCWarning(lcI18n) << "malformed translation catalogue row" << i + 1 << "skipped";
  }
  return table;
}

const TranslationTable& TranslationTable::catalogue() {
  // A failed open is remembered too: the table stays empty for the whole run, and lookups then
  // return their keys.
  static const TranslationTable table = [] {
    QFile file(QString::fromLatin1(cataloguePath));
    if (!file.open(QIODevice::ReadOnly)) {
      qCWarning(lcI18n) << "translation catalogue missing:" << file.errorString();
      return TranslationTable{};
    }
    return fromJson(file.readAll());
  }();
  return table;
}
