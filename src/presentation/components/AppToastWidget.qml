import QtQuick
import Velorapay

// A toast body: the message on the colours of its level (0 error, 1 success, any other
// value warning), as wide as its text up to the window's width.
Rectangle {
    id: body

    property string message
    property int level: ToastService.Warning
    // The space the toast keeps below itself at the bottom of the window.
    readonly property real bottomSpace: Responsive.isDesktop ? Scaled.h(150) : Scaled.h(10)
    property real maximumWidth: Scaled.width - 2 * Scaled.w(16)

    readonly property real horizontalPadding: Scaled.w(16)
    readonly property real verticalPadding: Scaled.h(16)

    color: ToastService.backgroundFor(level)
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
        font: AppStyles.paragraph03.withSize(Responsive.isDesktop ? Scaled.sp(14) : 13).font
        color: ToastService.textFor(body.level)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
