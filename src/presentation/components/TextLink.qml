import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// A piece of text that acts when clicked, read out as a link.
AbstractButton {
    id: root

    property textStyle style: AppStyles.paragraph03SemiBold.withColor(MyColors.alternativeViolet600)

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: root.clicked()

    contentItem: DefaultText {
        id: label
        content: root.text
        style: root.style
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
