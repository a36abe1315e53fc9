/*
 * Checks the QML text controls DefaultText and DefaultRichText by placing them from snippets and
 * reading their properties back. Plain text is judged by its string, font and colour. The rich
 * sentence holds its pieces as links, so pointOver asks linkAt where a link lies, and the point
 * found serves as a click target or as proof that the piece is drawn.
 */
#include "controls/control_fixture.h"

#include "core/themes/app_styles.h"

namespace {

using TextControls = ControlFixture;

TEST_F(TextControls, DefaultTextCapitalisesTheFirstCharacterUnlessTurnedOff) {
  QQuickItem* text = place("DefaultText { content: 'send money now' }");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->property("text").toString(), "Send money now");
  // The flag is switched on a living item, so the shown text has to be worked out again from the
  // unchanged content.
  text->setProperty("capitalise", false);
  EXPECT_EQ(text->property("text").toString(), "send money now");
  text->setProperty("capitalise", true);
  text->setProperty("content", "");
  EXPECT_EQ(text->property("text").toString(), "");
}

// QML picks the style by name while the expected values come from the C++ function, so the test
// also ties the two ways of reaching a style together.
TEST_F(TextControls, DefaultTextTakesItsStylesFontAndColour) {
  QQuickItem* text = place("DefaultText { content: 'x'; style: AppStyles.paragraph01 }");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), AppStyles::paragraph01().font.pixelSize());
  EXPECT_EQ(text->property("color").value<QColor>(), AppStyles::paragraph01().color);
}

class RichText : public ControlFixture {
protected:
  // The width gives the short words room on one line, which pointOver needs because it scans at
  // half the height only.
  QQuickItem* placeSentence() {
    return place("DefaultRichText { property int first; property int second; width: 1800; leadText: 'Use'; "
                 "piece1: 'one'; piece2: 'two'; piece3: 'three'; piece4: 'four'; piece5: 'five'; "
                 "onFirstAction: first++; onSecondAction: second++ }");
  }

  // A point over the given link of the sentence, found by asking the text what lies where.
  QPointF pointOver(const QString& link) const {
    // Scans from the left in steps of 2, so the hit lies within 2 of the link's left edge and the
    // results of two links can be compared for order.
    for (qreal x = 0; x < control->width(); x += 2) {
      QString found;
      QMetaObject::invokeMethod(control.get(), "linkAt", Q_RETURN_ARG(QString, found), Q_ARG(qreal, x),
                                Q_ARG(qreal, control->height() / 2));
      if (found == link)
        return {x, control->height() / 2};
    }
    // No point of the control has a negative x, so callers compare x with 0 to tell a drawn link
    // from an absent one.
    return {-1, -1};
  }
};

TEST_F(RichText, ClickingPieceThreeRunsTheSecondActionAndTheOthersTheFirst) {
  ASSERT_TRUE(placeSentence());
  const char* pieces[] = {"piece:1", "piece:2", "piece:3", "piece:4", "piece:5"};
  for (const char* piece : pieces) {
    const QPointF point = pointOver(piece);
    ASSERT_GE(point.x(), 0) << piece << " is not drawn";
    QTest::mouseClick(&window, Qt::LeftButton, {}, control->mapToScene(point).toPoint());
  }
  // Five clicks, one for each piece: pieces 1, 2, 4 and 5 make four first actions, and piece 3
  // makes the single second one.
  EXPECT_EQ(control->property("first").toInt(), 4);
  EXPECT_EQ(control->property("second").toInt(), 1);
  EXPECT_LT(pointOver("piece:1").x(), pointOver("piece:5").x()) << "pieces follow the lead in order";
}

TEST_F(RichText, TheLeadIsNoLinkAndAbsentPiecesAreNotDrawn) {
  ASSERT_TRUE(place("DefaultRichText { width: 1800; leadText: 'Balance'; piece1: '0.5'; piece2: 'BTC' }"));
  // The lead starts at the left edge, so x 3 lies on it.
  QString atLead;
  QMetaObject::invokeMethod(control.get(), "linkAt", Q_RETURN_ARG(QString, atLead), Q_ARG(qreal, 3),
                            Q_ARG(qreal, control->height() / 2));
  EXPECT_EQ(atLead, "");
  EXPECT_GE(pointOver("piece:2").x(), 0);
  EXPECT_LT(pointOver("piece:3").x(), 0);
}

// Without a width the sentence keeps to one line; inside a narrow width it wraps.
TEST_F(RichText, WrapsOnlyInsideANarrowerWidth) {
  ASSERT_TRUE(place("DefaultRichText { leadText: '0.5241'; leadStyle: AppStyles.heading05Bold; piece1: 'BTC' }"));
  const qreal oneLine = control->height();
  EXPECT_GT(control->width(), 2 * oneLine) << "both words side by side";
  // A third of the natural width cannot hold both words side by side, so the second one moves
  // down. The limit of 1.5 lines tells two lines from one without relying on the exact line
  // spacing.
  control->setWidth(control->width() / 3);
  EXPECT_GT(control->height(), 1.5 * oneLine);
}

} // namespace
