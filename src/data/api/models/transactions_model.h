#pragma once

#include "data/models/json_reader.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

// What a transaction shares with the other rows of its currency and kind. A reply's rows hold
// a few dozen of these between them, each once (see SharedTexts), and point to theirs.
struct TransactionKind {
  QString category = QStringLiteral("send");
  QString currency;
  QString coin;
  QString coinName;
  QString type; // "internal" between two users of the service
  QString assetNetwork;
  QString assetType = QStringLiteral("coin");
  // The block explorer's link the transaction id is added to, when the row's page has that
  // form (the form of every backend seen).
  QString explorerBase;
};

// The texts of a transaction that are its own, one after the other in one block: a byte a
// character when they are all ASCII (ids, addresses and links are), two otherwise. A
// history of 10,000 rows holds them in a third of the room of a QString each.
class TransactionTexts {
public:
  enum Field { TrId, From, To, UserName, Page, FieldCount };

  TransactionTexts() = default;
  static TransactionTexts fromUtf8(const std::array<std::string_view, FieldCount>& texts);

  QString text(Field field) const;
  // Calls use(QStringView) with the field; the view lives as long as the call (an ASCII
  // field is widened in a buffer on the stack, not on the heap).
  template <class Use> decltype(auto) withView(Field field, Use use) const {
    const char* bytes = bytes_.constData() + begin(field) * (wide_ ? 2 : 1);
    const qsizetype size = end(field) - begin(field);
    if (wide_)
      return use(QStringView(reinterpret_cast<const QChar*>(bytes), size));
    QVarLengthArray<char16_t, 256> wide(size);
    for (qsizetype i = 0; i < size; ++i)
      wide[i] = static_cast<unsigned char>(bytes[i]);
    return use(QStringView(wide.constData(), size));
  }

private:
  qsizetype begin(Field field) const { return field == 0 ? 0 : ends_[field - 1]; }
  qsizetype end(Field field) const { return ends_[field]; }

  QByteArray bytes_;
  std::array<std::uint32_t, FieldCount> ends_{}; // in characters
  bool wide_ = false;
};

struct TransactionFields;

// One transaction as the backend lists it.
class TransactionsModel {
public:
  TransactionsModel();
  TransactionsModel(const TransactionFields& fields); // NOLINT(google-explicit-constructor): the same transaction

  static TransactionsModel fromJson(JsonValue json);

  std::int64_t time = 0; // seconds since 1970-01-01 UTC
  double amount = 0;
  double fee = 0;
  double fullAmount = 0;
  std::optional<bool> trusted; // false: still pending

  QString trId() const { return texts_.text(TransactionTexts::TrId); }
  QString from() const { return texts_.text(TransactionTexts::From); }
  QString to() const { return texts_.text(TransactionTexts::To); }
  QString userName() const { return texts_.text(TransactionTexts::UserName); }
  // The block explorer's page of the transaction (empty: none).
  QString explorer() const;
  // The texts above without a copy each, for the filters and the search.
  const TransactionTexts& texts() const { return texts_; }

  const TransactionKind& kind() const { return *kind_; }
  const QString& category() const { return kind_->category; }
  const QString& currency() const { return kind_->currency; }
  const QString& coin() const { return kind_->coin; }
  const QString& coinName() const { return kind_->coinName; }
  const QString& type() const { return kind_->type; }
  const QString& assetNetwork() const { return kind_->assetNetwork; }
  const QString& assetType() const { return kind_->assetType; }

  // The backend identifies a transaction by its time and sender only.
  friend bool operator==(const TransactionsModel& a, const TransactionsModel& b);

private:
  // The texts given as UTF-8: the row's own (the explorer's page whole), then the kind's in
  // TransactionKind's order without the explorer's link; the kind is shared in the reader's
  // SharedTexts scope.
  void setTexts(const std::array<std::string_view, TransactionTexts::FieldCount>& own,
                const std::array<std::string_view, 7>& kind);

  std::shared_ptr<const TransactionKind> kind_;
  TransactionTexts texts_;
  bool explorerAddsId_ = false; // the page is kind().explorerBase + trId()
};

// A transaction field by field, as tests and benchmarks write one; it converts to the held form.
struct TransactionFields {
  QString trId;
  QString from;
  QString to;
  std::int64_t time = 0;
  double amount = 0;
  std::optional<bool> trusted;
  QString explorer;
  QString category = QStringLiteral("send");
  double fee = 0;
  QString currency;
  QString coin;
  QString coinName;
  QString type;
  QString userName;
  double fullAmount = 0;
  QString assetNetwork;
  QString assetType = QStringLiteral("coin");
};
