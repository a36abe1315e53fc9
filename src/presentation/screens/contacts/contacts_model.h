#pragma once

#include "data/models/json_document.h"

#include <QList>
#include <QString>
#include <optional>

// One contact: another user known by username (internal) or an outside wallet address of
// one currency (external).
struct ContactsModel {
  QString name;
  QString image; // a picture asset; empty for the initials
  std::optional<QString> username;
  std::optional<QString> address;
  bool isInternal = false;
  QString addressCurrencyImage;
  QString coin;
  QString currency;
  std::optional<QString> status;
  QString selectedAssetType = QStringLiteral("coin");
  QString tokenNetwork;

  // The record as it is stored: the eleven keys in their fixed order.
  Json toJson() const;
  // nullopt when a required key is missing or a key has another type than the record's.
  static std::optional<ContactsModel> fromJson(const Json& json);
  bool operator==(const ContactsModel&) const = default;
};

// One element of the stored list as it was read. The list is rewritten whole at every change
// and the backend keeps whatever the last writer sent, so every element is carried exactly as
// it came (`stored`), keys this client does not know included, and an element this client
// cannot read (`contact` empty) is kept and written back untouched.
struct StoredContact {
  Json stored;
  std::optional<ContactsModel> contact;

  static StoredContact of(const ContactsModel& contact) { return {contact.toJson(), contact}; }
  bool operator==(const StoredContact&) const = default;
};

// The list kept in the account parameter "contacts".
class ContactList {
public:
  // An absent or empty value is an empty list; nullopt when the text is not a JSON array,
  // so that nothing is ever written over a value that could not be read.
  static std::optional<ContactList> decode(const std::optional<QString>& value);
  // Each element on its own, joined by ", " inside square brackets.
  QString encode() const;

  const QList<StoredContact>& entries() const { return entries_; }
  void append(const ContactsModel& contact) { entries_.append(StoredContact::of(contact)); }
  // The element `index` with the readable fields of `contact` written over its stored keys;
  // the keys this client does not know stay where they were.
  void replace(qsizetype index, const ContactsModel& contact);
  void remove(qsizetype index) { entries_.removeAt(index); }

  // Where `chosen` (an element as it was read) is now: at `hint` when it is still there,
  // otherwise at the first element equal to it; -1 when it is gone.
  qsizetype find(const StoredContact& chosen, qsizetype hint) const;
  // Whether a readable contact other than the element `except` has this name, compared
  // without the blanks around it and in any case.
  bool hasName(const QString& name, qsizetype except = -1) const;

private:
  QList<StoredContact> entries_;
};
