#include "utilities/password_rules.h"

#include "utilities/text_checks.h"

namespace PasswordRules {

namespace {
// The 32 ASCII punctuation characters and the full-width and typographic marks that
// Chinese and Japanese keyboards type in their place. A space is not one of them.
const QString& specialCharacters() {
  static const QString set =
      QStringLiteral("`~!@#$%^&*()_-+=<>?:\"{}|,./;'\\[]") + QString::fromUtf8("·！￥…（）—《》？：“”【】、；‘’，。");
  return set;
}
} // namespace

bool met(Rule rule, const QString& password) {
  switch (rule) {
  case Length:
    return password.size() >= 8;
  case Special:
    return std::any_of(password.begin(), password.end(), [](QChar c) { return specialCharacters().contains(c); });
  case Capital:
    return containsUppercase(password);
  case Number:
    return containsNumber(password);
  case Count:
    break;
  }
  return false;
}

QStringList typingMarks(const QString& password) {
  QStringList marks;
  for (int rule = 0; rule < Count; ++rule)
    marks << (met(Rule(rule), password) ? QStringLiteral("true") : QStringLiteral("false"));
  return marks;
}

QStringList submitMarks(const QString& password) {
  QStringList marks;
  for (int rule = 0; rule < Count; ++rule)
    marks << (met(Rule(rule), password) ? QStringLiteral("true") : QString::number(rule));
  return marks;
}

bool allMet(const QStringList& marks) {
  return marks.size() == Count && marks.count(QStringLiteral("true")) == Count;
}

QStringList unjudged() {
  return QStringList(Count, QString());
}

} // namespace PasswordRules
