import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Qt5Compat.GraphicalEffects
import Qt.labs.lottieqt
import Velorapay

// The busy overlay: a modal layer over a fully transparent barrier that clicks do not close,
// with the looping loading animation on a small white panel in the centre, while UiServices
// says the application is busy.
Popup {
    id: overlay

    objectName: "busyOverlay"
    visible: UiServices.busyShown
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 0
    background: null
    T.Overlay.modal: Rectangle {
        color: "transparent"
    }
    enter: null
    exit: null

    contentItem: Item {
        implicitWidth: 48
        implicitHeight: 48

        // Made when the overlay first shows: the effect builds its shaders when it is made,
        // which the start of the program must not wait for. Never made where the window draws
        // in software, which draws no shader effect: there the blur's shader builder would still
        // open an OpenGL context to read its limits, loading Mesa's renderer (50 MiB resident).
        Loader {
            anchors.fill: panel
            active: overlay.visible && GraphicsInfo.api !== GraphicsInfo.Unknown && GraphicsInfo.api !== GraphicsInfo.Software
            sourceComponent: DropShadow {
                source: panel
                color: "#19000000"
                horizontalOffset: 0
                verticalOffset: 8
                radius: 16
                samples: 33
                transparentBorder: true
            }
        }
        Rectangle {
            id: panel
            anchors.fill: parent
            radius: Scaled.r(6)
            color: MyColors.white

            Accessible.role: Accessible.Animation
            Accessible.name: I18n.t("Loading")

            LottieAnimation {
                anchors.centerIn: parent
                width: Scaled.r(24)
                height: Scaled.r(24)
                source: "qrc:/assets/lottie/lottie-loading-animation.json"
                loops: LottieAnimation.Infinite
                autoPlay: true
            }
        }
    }
}
