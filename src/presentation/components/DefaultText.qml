import QtQuick
import Velorapay

// Every plain text of the program. `content` is the text, already translated by the caller;
// with `capitalise` on (the default) its first character is shown upper-cased.
Text {
    id: root

    property string content
    property bool capitalise: true
    property textStyle style: AppStyles.paragraph04

    text: TextRules.shown(content, capitalise)
    font: style.font
    color: style.color
    textFormat: Text.PlainText

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
