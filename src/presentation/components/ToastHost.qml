import QtQuick
import Velorapay

// Shows the toast queue's current toast over the window: at the bottom, or centred while an
// on-screen keyboard covers part of the window. The queue decides when; this only fades.
// Place one over the whole window, above the pages; it takes no input.
Item {
    id: host

    readonly property bool showing: ToastService.phase === ToastService.FadingIn || ToastService.phase === ToastService.Shown

    visible: ToastService.phase !== ToastService.Hidden || opacity > 0
    opacity: showing ? 1 : 0
    Behavior on opacity  {
        NumberAnimation {
            duration: ToastService.fadeMilliseconds
            easing.type: Easing.InOutQuad
        }
    }

    AppToastWidget {
        id: plain
        objectName: "appToast"
        visible: !ToastService.margined
        message: ToastService.message
        level: ToastService.level
        maximumWidth: host.width - 2 * Scaled.w(16)
        anchors.horizontalCenter: parent.horizontalCenter
        y: Qt.inputMethod.visible ? (host.height - height) / 2 : host.height - height - bottomSpace
    }
    MarginedAppToastWidget {
        id: margined
        objectName: "marginedToast"
        visible: ToastService.margined
        message: ToastService.message
        maximumWidth: host.width - 2 * Scaled.w(16)
        anchors.horizontalCenter: parent.horizontalCenter
        y: Qt.inputMethod.visible ? (host.height - height) / 2 : host.height - height - bottomSpace
    }
}
