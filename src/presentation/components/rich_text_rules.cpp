/*
 * Writes a sentence as HTML and maps a clicked link back to an action. Each piece becomes a link
 * whose target is linkPrefix and the piece's number, counted from 1; actionOfLink() strips the
 * same prefix and hands the number to actionOfPiece(). The two directions must keep the same
 * prefix and numbering, or clicks stop matching their actions.
 */
#include "presentation/components/rich_text_rules.h"

namespace {

const QString linkPrefix = QStringLiteral("piece:");

QString css(const RichTextRun& run) {
  QStringList decorations;
  if (run.font.underline())
    decorations << QStringLiteral("underline");
  if (run.font.strikeOut())
    decorations << QStringLiteral("line-through");
  // QFont::pixelSize() is -1 when the size was set in points; the point size is used then.
  const QString size = run.font.pixelSize() > 0 ? QStringLiteral("%1px").arg(run.font.pixelSize())
                                                : QStringLiteral("%1pt").arg(run.font.pointSizeF());
  return QStringLiteral("font-family:'%1'; font-size:%2; font-weight:%3; color:%4; text-decoration:%5")
      .arg(run.font.family(), size)
      .arg(run.font.weight())
      .arg(run.color.name(QColor::HexArgb), decorations.isEmpty() ? QStringLiteral("none") : decorations.join(' '));
}

QString span(const RichTextRun& run) {
  // Both values go into one arg() call, which replaces in a single pass, so a "%2" inside the
  // style or a "%1" inside the text stays as written.
  return QStringLiteral("<span style=\"%1\">%2</span>").arg(css(run), run.text.toHtmlEscaped());
}

// Inside the link a first span takes away the link's underline (a decoration adds to what
// it inherits), then the run's own style shows.
QString link(const RichTextRun& run, int pieceNumber) {
  // The span goes in last, so a "%1" in its text is not taken for a place still to be filled.
  return QStringLiteral("<a href=\"%1%2\"><span style=\"text-decoration:none\">%3</span></a>")
      .arg(linkPrefix)
      .arg(pieceNumber)
      .arg(span(run));
}

RichTextRun runOf(const QVariantMap& map) {
  return {map.value(QStringLiteral("text")).toString(), map.value(QStringLiteral("font")).value<QFont>(),
          map.value(QStringLiteral("color")).value<QColor>()};
}

} // namespace

RichTextAction actionOfPiece(int pieceNumber) {
  if (pieceNumber < 1 || pieceNumber > 5)
    return RichTextAction::None;
  return pieceNumber == 3 ? RichTextAction::Second : RichTextAction::First;
}

RichTextAction actionOfLink(const QString& link) {
  if (!link.startsWith(linkPrefix))
    return RichTextAction::None;
  bool isNumber = false;
  const int pieceNumber = link.mid(linkPrefix.size()).toInt(&isNumber);
  // "piece:x" fails to parse and gives None; "piece:7" parses, but actionOfPiece() finds it out of
  // range and gives None too.
  return isNumber ? actionOfPiece(pieceNumber) : RichTextAction::None;
}

QString richSentenceHtml(const RichTextRun& lead, const QList<RichTextRun>& pieces) {
  QString html = span(lead);
  // Five is the highest number actionOfPiece() knows; further pieces are dropped.
  for (qsizetype i = 0; i < pieces.size() && i < 5; ++i) {
    const RichTextRun& piece = pieces.at(i);
    // The first piece is linked even when empty. A skipped piece still uses up its number: with
    // piece 2 empty, the next link is "piece:3" and keeps the second action.
    if (i > 0 && piece.text.isEmpty())
      continue;
    // The space belongs to the piece: it takes the piece's style and its click.
    html += link({QLatin1Char(' ') + piece.text, piece.font, piece.color}, static_cast<int>(i) + 1);
  }
  return html;
}

QString RichTextRules::html(const QVariantMap& lead, const QVariantList& pieces) const {
  QList<RichTextRun> runs;
  for (const QVariant& piece : pieces)
    runs << runOf(piece.toMap());
  return richSentenceHtml(runOf(lead), runs);
}
