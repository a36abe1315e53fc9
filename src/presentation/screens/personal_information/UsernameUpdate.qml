import QtQuick
import QtQuick.Layouts
import Velorapay

// The username form in its update mode, as a dialog; it closes once the new name is claimed.
Rectangle {
    id: root

    required property Item host
    property real cardWidth: 544

    objectName: "usernameUpdateDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), cardWidth)
    height: layout.implicitHeight + 2 * Scaled.h(16)
    radius: 32
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Update Username")
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Scaled.h(16)
        spacing: Scaled.h(16)

        ClaimUsernameForm {
            id: form
            Layout.fillWidth: true
            mode: ClaimUsernameViewModel.Update
        }
        SecondaryButton {
            objectName: "usernameUpdateCancel"
            Layout.fillWidth: true
            size: ButtonSize.Large
            text: I18n.t("Cancel")
            onClicked: root.host.close(root)
        }
    }
    Connections {
        target: form.viewModel
        function onClaimed() {
            root.host.close(root);
        }
    }
}
