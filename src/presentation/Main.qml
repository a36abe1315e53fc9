import QtQuick
import QtQuick.Controls.Basic

// Shown in the window until the application shell's pages arrive: the product's name and
// the route the router holds.
Rectangle {
    id: root

    required property QtObject app

    color: "#ffffff"

    Column {
        anchors.centerIn: parent
        spacing: 16

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Velorapay"
            font.pixelSize: 48
            font.bold: true
        }
        Label {
            objectName: "currentPath"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.app.router.currentPath
            font.pixelSize: 20
            color: "#5a5a5a"
        }
    }
}
