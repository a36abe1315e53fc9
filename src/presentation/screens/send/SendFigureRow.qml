import QtQuick
import QtQuick.Layouts
import Velorapay

// One caption and its figure, side by side; read out as one line.
RowLayout {
    id: root

    required property string caption
    required property string value
    property bool strong: false

    spacing: 16
    Accessible.role: Accessible.StaticText
    Accessible.name: caption + ": " + value

    DefaultText {
        Layout.alignment: Qt.AlignTop
        content: root.caption
        style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        Accessible.ignored: true
    }
    DefaultText {
        Layout.fillWidth: true
        content: root.value
        capitalise: false
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        style: (root.strong ? AppStyles.paragraph02SemiBold : AppStyles.paragraph02).withColor(MyColors.neutralGrey900)
        Accessible.ignored: true
    }
}
