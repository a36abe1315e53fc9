import QtQuick
import QtQuick.Layouts
import Velorapay

// The frame of a settings dialog: a white card 544 wide with its title, what the dialog
// shows, and "Cancel", which closes it.
Rectangle {
    id: root

    required property Item host
    property string title // a key
    property real cardWidth: 544
    default property alias body: body.data

    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), cardWidth)
    height: Math.min(parent.height - 2 * Scaled.h(24), layout.implicitHeight + 2 * Scaled.h(16))
    radius: 32
    color: MyColors.white
    clip: true
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t(title)
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Scaled.h(16)
        spacing: Scaled.h(16)

        DefaultText {
            Layout.fillWidth: true
            visible: root.title !== ""
            content: I18n.t(root.title)
            style: AppStyles.heading05Bold.withColor(MyColors.black)
            Accessible.role: Accessible.Heading
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Scaled.h(16)
        }
        SecondaryButton {
            objectName: "settingsDialogCancel"
            Layout.fillWidth: true
            Layout.topMargin: Scaled.h(8)
            size: ButtonSize.Large
            text: I18n.t("Cancel")
            onClicked: root.host.close(root)
        }
    }
}
