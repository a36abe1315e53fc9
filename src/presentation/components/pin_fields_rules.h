#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// How one box of the code field looks: its state and the colours of its border, background
// and digit.
struct PinBoxLook {
  enum class State { Filled, Awaiting, Empty };

  State state = State::Empty;
  QColor border;
  QColor background;
  QColor digit;

  bool operator==(const PinBoxLook&) const = default;
};

// Box `index` of a field of `length` boxes holding `enteredLength` characters: the boxes
// before the text's end are filled, the next one awaits input, the rest are empty. An
// error turns the filled boxes' borders and every digit red; the awaiting box stays grey.
PinBoxLook pinBoxLook(int index, int enteredLength, int length, bool hasError);

// What a paste offers to put into the field: the first six characters of the pasted text.
QString pasteOffer(const QString& pasted);

// What a paste puts into a passcode field of `length` digits: the pasted text, without the
// white space around it, when it is exactly that many digits; "" otherwise, so that a
// longer number or a text with other characters is never taken in part.
QString passcodePaste(const QString& pasted, int length);

// The body of the paste confirmation with the offered code in bold, as rich text; every
// part is escaped, so a pasted text cannot bring markup of its own.
QString pasteConfirmationBody(const QString& lead, const QString& code, const QString& trail);

class PinFieldsRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

public:
  using QObject::QObject;

  // {state: "filled" | "awaiting" | "empty", border, background, digit}
  Q_INVOKABLE QVariantMap box(int index, int enteredLength, int length, bool hasError) const;
  // The offer for the clipboard's text now; "" when the clipboard holds no text.
  Q_INVOKABLE QString clipboardOffer() const;
  // passcodePaste of the clipboard's text now.
  Q_INVOKABLE QString clipboardPasscode(int length) const;
  Q_INVOKABLE QString confirmationBody(const QString& lead, const QString& code, const QString& trail) const {
    return pasteConfirmationBody(lead, code, trail);
  }
};
