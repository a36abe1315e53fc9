import QtQuick
import Velorapay

// One sentence: the lead text, then piece 1 and each later piece that is given, each after
// one space. Clicking piece 1, 2, 4 or 5 emits firstAction(), piece 3 secondAction(); the
// pieces show the pointing hand under the mouse.
Text {
    id: root

    property string leadText
    property textStyle leadStyle: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
    property string piece1
    property textStyle piece1Style: leadStyle
    property string piece2
    property textStyle piece2Style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey700)
    property string piece3
    property textStyle piece3Style: piece2Style
    property string piece4
    property textStyle piece4Style: piece2Style
    property string piece5
    property textStyle piece5Style: piece2Style

    signal firstAction
    signal secondAction

    function run(text, style) {
        return {
            "text": text,
            "font": style.font,
            "color": style.color
        };
    }

    text: RichTextRules.html(run(leadText, leadStyle), [run(piece1, piece1Style), run(piece2, piece2Style), run(piece3, piece3Style), run(piece4, piece4Style), run(piece5, piece5Style)])
    textFormat: Text.RichText
    // Wraps only inside a width narrower than the sentence: rich text set to wrap without a
    // width of its own would break after every word.
    wrapMode: implicitWidth > width ? Text.WordWrap : Text.NoWrap

    Accessible.role: Accessible.StaticText
    Accessible.name: [leadText, piece1, piece2, piece3, piece4, piece5].filter(piece => piece !== "").join(" ")

    onLinkActivated: link => {
        const action = RichTextRules.actionOf(link);
        if (action === 1)
            root.firstAction();
        else if (action === 2)
            root.secondAction();
    }

    HoverHandler {
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
