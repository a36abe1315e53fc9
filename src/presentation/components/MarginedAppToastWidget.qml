import QtQuick
import Velorapay

// The success toast body with fixed margins (used after a copy to the clipboard).
Rectangle {
    id: body

    property string message
    readonly property real bottomSpace: Scaled.h(50)
    property real maximumWidth: Scaled.width - 2 * 16

    readonly property real horizontalPadding: 16
    readonly property real verticalPadding: Scaled.h(16)

    color: ToastService.backgroundFor(ToastService.Success)
    radius: Scaled.r(16)
    width: Math.min(label.implicitWidth, maximumWidth - 2 * horizontalPadding) + 2 * horizontalPadding
    height: label.height + 2 * verticalPadding

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Text {
        id: label
        x: body.horizontalPadding
        y: body.verticalPadding
        width: Math.min(implicitWidth, body.maximumWidth - 2 * body.horizontalPadding)
        text: TextRules.shown(body.message, true)
        font: AppStyles.paragraph03.font
        color: ToastService.textFor(ToastService.Success)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
