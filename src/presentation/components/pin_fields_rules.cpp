/*
 * Decides how each box of a code field looks and which clipboard text may enter it. The free
 * functions hold the rules; the PinFieldsRules methods read the clipboard where needed, call them
 * and hand QML plain maps and strings. Pasting has two rules: pasteOffer() cuts a text to length,
 * while passcodePaste() takes it whole or not at all.
 */
#include "presentation/components/pin_fields_rules.h"

#include "core/constants/my_colors.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace {

constexpr qsizetype offeredLength = 6;

QString stateName(PinBoxLook::State state) {
  switch (state) {
  case PinBoxLook::State::Filled:
    return QStringLiteral("filled");
  case PinBoxLook::State::Awaiting:
    return QStringLiteral("awaiting");
  case PinBoxLook::State::Empty:
    break;
  }
  return QStringLiteral("empty");
}

} // namespace

PinBoxLook pinBoxLook(int index, int enteredLength, int length, bool hasError) {
  // The active theme's colours; a box's edge is a control's edge, in the control-border tone.
  const QColor digit = hasError ? MyColorsTokens::errorRed600() : MyColorsTokens::neutralGrey900();
  if (index < enteredLength)
    return {PinBoxLook::State::Filled, hasError ? MyColorsTokens::errorRed300() : MyColorsTokens::neutralGrey500(),
            MyColorsTokens::white(), digit};
  // A full field has no awaiting box. With 4 of 6 characters entered, boxes 0 to 3 are filled, box
  // 4 awaits and box 5 is empty.
  if (index == enteredLength && enteredLength < length)
    return {PinBoxLook::State::Awaiting, MyColorsTokens::neutralGrey700(), QColor(Qt::transparent), digit};
  return {PinBoxLook::State::Empty, MyColorsTokens::neutralGrey500(), QColor(Qt::transparent), digit};
}

// No trimming or digit check happens here, and a text of six characters or fewer comes back whole.
QString pasteOffer(const QString& pasted) {
  return pasted.left(offeredLength);
}

QString passcodePaste(const QString& pasted, int length) {
  const QString text = pasted.trimmed();
  // Compares with '0' to '9' because QChar::isDigit() also accepts the digits of other scripts.
  // all_of holds for an empty text, so it is the size test below that turns one away for a
  // positive length.
  const bool digitsOnly =
      std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
  // For length 6, " 123456 " gives "123456", while "1234567" and "12345a" give "".
  return text.size() == length && digitsOnly ? text : QString();
}

QString pasteConfirmationBody(const QString& lead, const QString& code, const QString& trail) {
  return lead.toHtmlEscaped() + QStringLiteral("<b>") + code.toHtmlEscaped() + QStringLiteral("</b>") +
         trail.toHtmlEscaped();
}

QVariantMap PinFieldsRules::box(int index, int enteredLength, int length, bool hasError) const {
  const PinBoxLook look = pinBoxLook(index, enteredLength, length, hasError);
  return {{QStringLiteral("state"), stateName(look.state)},
          {QStringLiteral("border"), look.border},
          {QStringLiteral("background"), look.background},
          {QStringLiteral("digit"), look.digit}};
}

QString PinFieldsRules::clipboardOffer() const {
  return pasteOffer(QGuiApplication::clipboard()->text());
}

QString PinFieldsRules::clipboardPasscode(int length) const {
  return passcodePaste(QGuiApplication::clipboard()->text(), length);
}
