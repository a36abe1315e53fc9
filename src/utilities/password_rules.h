#pragma once

#include <QString>
#include <QStringList>

// The four rules a new password must meet, in their fixed order. Forms keep one mark per
// rule: "true" (met), "false" (not met, found while typing), the rule's index as a digit
// (not met, found on "Continue"; shown in red), or "null" / empty (not judged yet).
namespace PasswordRules {

enum Rule { Length = 0, Special = 1, Capital = 2, Number = 3, Count = 4 };

bool met(Rule rule, const QString& password);
// The marks while typing: "true" or "false" per rule; all "false" for an empty text.
QStringList typingMarks(const QString& password);
// The marks on "Continue": "true" or the rule's index per rule.
QStringList submitMarks(const QString& password);
bool allMet(const QStringList& marks);
// Marks not judged yet.
QStringList unjudged();

} // namespace PasswordRules
