#pragma once

#include "presentation/screens/contacts/contacts_model.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The contacts as a page shows them: the internal contacts first, then the external ones,
// each part in list order, with what a row draws already worked out.
class ContactListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the contacts view model owns it")
  Q_PROPERTY(int count READ count NOTIFY countChanged)
  Q_PROPERTY(int internalCount READ internalCount NOTIFY countChanged)

public:
  enum Role {
    NameRole = Qt::UserRole + 1,
    InitialsRole,
    PictureRole,       // the contact's own picture asset; empty for the initials
    SubtitleRole,      // the line under the name
    ValueRole,         // the username (internal) or the address, in full
    IsInternalRole,
    CurrencyImageRole, // the badge of an external contact's currency
    SectionRole,       // "internal" or "external"
  };

  struct Row {
    qsizetype index; // in the stored list
    ContactsModel contact;
  };

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return static_cast<int>(rows_.size()); }
  int internalCount() const;
  const Row* row(int index) const;
  // Shows `rows`, the internal ones first.
  void show(QList<Row> rows);

  // The letters of the avatar: none for a name without words, the first letter of a name of
  // one word, else the first letters of the first and the last word; upper case. Words are
  // the non-empty pieces between blanks.
  static QString initials(const QString& name);
  // The line under an internal contact's name: "name.velorapay", else the address.
  static QString internalSubtitle(const ContactsModel& contact);
  // The line under an external contact's name: the username, else the address shortened.
  static QString externalSubtitle(const ContactsModel& contact);

signals:
  void countChanged();

private:
  QList<Row> rows_;
};
