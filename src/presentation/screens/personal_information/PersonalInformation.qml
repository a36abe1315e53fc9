import QtQuick
import QtQuick.Layouts
import Velorapay

// The profile dialog the header's avatar opens; its screen comes with the settings issue.
// Until then it names itself and closes.
Rectangle {
    id: root

    required property Item host

    objectName: "personalInformationDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 480)
    height: layout.implicitHeight + 2 * Scaled.h(24)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Personal Information")

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Scaled.h(24)
        spacing: Scaled.h(16)

        DefaultText {
            content: I18n.t("Personal Information")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
        }
        SecondaryButton {
            objectName: "personalInformationClose"
            Layout.alignment: Qt.AlignHCenter
            size: ButtonSize.Medium
            text: I18n.t("Cancel")
            onClicked: root.host.close(root)
        }
    }
}
