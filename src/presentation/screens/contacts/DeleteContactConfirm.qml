import QtQuick
import QtQuick.Layouts
import Velorapay

// The question before a contact is deleted: the deletion is immediate and final on the
// backend. Closes with true for Delete.
Rectangle {
    id: root

    required property Item host
    required property string name

    objectName: "deleteContactConfirm"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 440)
    height: layout.implicitHeight + 48
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title.text
    Accessible.description: question.text
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        DefaultText {
            id: title
            content: I18n.t("Delete Contact")
            style: AppStyles.heading06Bold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        DefaultText {
            id: question
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            content: I18n.t("Delete %d from your contacts? This cannot be undone.").replace("%d", root.name)
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            SecondaryButton {
                objectName: "deleteContactKeep"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                text: I18n.t("Cancel")
                focus: true
                onClicked: root.host.close(root, false)
            }
            PrimaryButton {
                objectName: "deleteContactConfirmButton"
                Layout.fillWidth: true
                size: ButtonSize.Medium
                color: MyColors.errorRed500
                text: I18n.t("Delete")
                onClicked: root.host.close(root, true)
            }
        }
    }
}
