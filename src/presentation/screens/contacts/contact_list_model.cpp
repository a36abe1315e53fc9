/*
 * Serves contacts to a view as a flat list with the internal ones first. show() replaces the whole
 * list in one reset, and data() works out a role's value from the stored contact on each call, so
 * no derived text has to be kept up to date. Lookups go through row(), which checks the bounds,
 * and an index outside the list gives empty data.
 */
#include "presentation/screens/contacts/contact_list_model.h"

#include "utilities/utils.h"

#include <algorithm>

namespace {

// The first character of a word, kept whole when it is a surrogate pair.
QString firstLetter(const QString& word) {
  // The word must not be empty, as front() needs a character; initials() ensures this by skipping
  // empty parts.
  return word.left(word.front().isHighSurrogate() ? 2 : 1).toUpper();
}

// A picture asset that ships with the client; anything else stands as no picture, so a
// stored value can never make the page fetch an outside address.
QString pictureOf(const ContactsModel& contact) {
  // "assets/a.png" becomes "qrc:/assets/a.png"; "assets/../a.png" and a web address give an empty
  // string.
  return contact.image.startsWith(QLatin1String("assets/")) && !contact.image.contains(QLatin1String(".."))
             ? QStringLiteral("qrc:/") + contact.image
             : QString();
}

} // namespace

int ContactListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const {
  const Row* r = row(index.row());
  if (!r)
    return {};
  const ContactsModel& c = r->contact;
  switch (role) {
  case NameRole:
    return c.name;
  case InitialsRole:
    return initials(c.name);
  case PictureRole:
    return pictureOf(c);
  case SubtitleRole:
    return c.isInternal ? internalSubtitle(c) : externalSubtitle(c);
  // The stored text in full, where the subtitle may add an ending or shorten the address.
  case ValueRole:
    return c.isInternal ? c.username.value_or(QString()) : c.address.value_or(QString());
  case IsInternalRole:
    return c.isInternal;
  case CurrencyImageRole:
    return c.isInternal ? QString() : c.addressCurrencyImage;
  case SectionRole:
    return c.isInternal ? QStringLiteral("internal") : QStringLiteral("external");
  default:
    return {};
  }
}

QHash<int, QByteArray> ContactListModel::roleNames() const {
  return {{NameRole, "name"},         {InitialsRole, "initials"},
          {PictureRole, "picture"},   {SubtitleRole, "subtitle"},
          {ValueRole, "value"},       {IsInternalRole, "isInternal"},
          {CurrencyImageRole, "currencyImage"}, {SectionRole, "section"}};
}

int ContactListModel::internalCount() const {
  return static_cast<int>(std::count_if(rows_.cbegin(), rows_.cend(), [](const Row& r) { return r.contact.isInternal; }));
}

const ContactListModel::Row* ContactListModel::row(int index) const {
  // The pointer leads into rows_ and holds only until the next show().
  return index >= 0 && index < rows_.size() ? &rows_[index] : nullptr;
}

void ContactListModel::show(QList<Row> rows) {
  // Makes each section one unbroken run and keeps the given order within it: external A, internal
  // B, external C becomes B, A, C.
  std::stable_partition(rows.begin(), rows.end(), [](const Row& r) { return r.contact.isInternal; });
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
  emit countChanged();
}

QString ContactListModel::initials(const QString& name) {
  const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // "my old bank" gives "MB" and "bank" gives "B"; a name of blanks gives an empty string.
  if (words.isEmpty())
    return {};
  if (words.size() == 1)
    return firstLetter(words.front());
  return firstLetter(words.front()) + firstLetter(words.back());
}

QString ContactListModel::internalSubtitle(const ContactsModel& contact) {
  if (contact.username)
    return *contact.username + QStringLiteral(".velorapay");
  return contact.address.value_or(QString());
}

QString ContactListModel::externalSubtitle(const ContactsModel& contact) {
  if (contact.username)
    return *contact.username;
  // A missing or empty address gives an empty subtitle and does not reach formatAddress().
  return contact.address && !contact.address->isEmpty() ? Utils::formatAddress(*contact.address) : QString();
}
