import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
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

        // Its shadow is a picture: a drop shadow effect would compile its shaders at run time
        // and blur through an off-screen layer, and the software renderer keeps what it built
        // for them after the overlay hides.
        Image {
            anchors.centerIn: panel
            anchors.verticalCenterOffset: 8
            width: panel.width + 64
            height: panel.height + 64
            source: "qrc:/assets/images/busy-shadow.png"
            Accessible.ignored: true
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
