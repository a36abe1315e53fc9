#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The purpose a send dialog (and the currency picker before it) is opened with.
namespace TransactionTypeEnum {
Q_NAMESPACE
QML_ELEMENT
enum Value {
  send,             // the Send tab and its External page first
  receive,          // the Receive tab first
  internalcontacts, // to a contact known by username: the Internal page first
  externalcontacts, // to a contact known by wallet address: the External page first
};
Q_ENUM_NS(Value)
} // namespace TransactionTypeEnum
