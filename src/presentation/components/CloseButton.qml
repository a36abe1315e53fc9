import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// A dialog's close button: a grey ×, named "Close" for screen readers.
ToolButton {
    id: root

    implicitWidth: 36
    implicitHeight: 36
    text: "✕"
    font.pixelSize: 18
    palette.buttonText: MyColors.neutralGrey700
    Accessible.name: I18n.t("Close")
    Accessible.onPressAction: root.clicked()
    background: Rectangle {
        radius: width / 2
        color: root.hovered || root.activeFocus ? MyColors.neutralGrey100 : "transparent"
    }
}
