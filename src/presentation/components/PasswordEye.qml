import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// The eye at the end of a password field: open while the password shows, crossed out while
// it is hidden. `gap` keeps it off the field's end (mirrored in right-to-left languages).
AbstractButton {
    id: root

    property bool shown: false
    property int gap: 12

    implicitWidth: 24 + gap
    implicitHeight: 24
    // Reached with Tab; a click leaves the focus (and the caret) in the field.
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.name: shown ? I18n.t("Hide password") : I18n.t("Show password")
    Accessible.onPressAction: root.clicked()

    contentItem: Item {
        Image {
            anchors.right: parent.right
            anchors.rightMargin: root.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            source: root.shown ? "qrc:/assets/images/eye_icon.png" : "qrc:/assets/images/eye_closed_icon.png"
        }
    }
}
