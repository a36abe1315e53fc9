#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One run of a rich sentence: its text and the style it is drawn in.
struct RichTextRun {
  QString text;
  QFont font;
  QColor color;
};

enum class RichTextAction { None, First, Second };

// Pieces 1, 2, 4 and 5 of a rich sentence run its first action, piece 3 its second.
RichTextAction actionOfPiece(int pieceNumber);

// The action a clicked link of the sentence stands for ("piece:3" → Second).
RichTextAction actionOfLink(const QString& link);

// The sentence as rich text: the lead, then piece 1 and every given later piece (a piece
// with no text is absent), each preceded by one space and tappable as a link. Texts are
// escaped: amounts, codes and names never become markup.
QString richSentenceHtml(const RichTextRun& lead, const QList<RichTextRun>& pieces);

class RichTextRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

public:
  using QObject::QObject;

  // `lead` and each of `pieces` are {text, font, color}; pieces are given in order 1 to 5.
  Q_INVOKABLE QString html(const QVariantMap& lead, const QVariantList& pieces) const;
  // 1 for the first action, 2 for the second, 0 for none.
  Q_INVOKABLE int actionOf(const QString& link) const { return static_cast<int>(actionOfLink(link)); }
};
