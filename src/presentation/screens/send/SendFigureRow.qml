import QtQuick
import QtQuick.Layouts
import Velorapay

// One caption and its figure, side by side; read out as one line. Addresses and hashes take
// `monospace`: the text face would draw the "x" of "0x" as a multiplication sign.
RowLayout {
    id: root

    required property string caption
    required property string value
    property bool strong: false
    property bool monospace: false
    property bool styled: false // the value holds <b> marks
    property string spokenValue: value

    readonly property textStyle plainStyle: (strong ? AppStyles.paragraph02SemiBold : AppStyles.paragraph02).withColor(MyColors.neutralGrey900)
    readonly property textStyle valueStyle: monospace ? plainStyle.monospaced() : plainStyle

    spacing: 16
    Accessible.role: Accessible.StaticText
    Accessible.name: caption + ": " + spokenValue

    DefaultText {
        Layout.alignment: Qt.AlignTop
        content: root.caption
        style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        Accessible.ignored: true
    }
    Text {
        Layout.fillWidth: true
        text: root.value
        textFormat: root.styled ? Text.StyledText : Text.PlainText
        font: root.valueStyle.font
        color: root.valueStyle.color
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        Accessible.ignored: true
    }
}
