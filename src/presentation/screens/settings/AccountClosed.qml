import QtQuick
import QtQuick.Layouts
import Velorapay

// The account is closing: it can still be recovered by signing in within 30 days. "Ok" leaves
// for the entry page (the credentials and cookie are already gone).
Rectangle {
    id: root

    required property Item host
    required property SettingsViewModel viewModel

    objectName: "accountClosedDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 400)
    height: Math.max(300, layout.implicitHeight + 2 * Scaled.h(16))
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Account Closed")
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Scaled.h(16)
        spacing: Scaled.h(8)

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Account Closed")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        DefaultText {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            content: I18n.t("Your account has been processed to be closed in 30 days.")
            style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
        }
        DefaultText {
            Layout.fillWidth: true
            Layout.topMargin: Scaled.h(8)
            wrapMode: Text.WordWrap
            content: I18n.t("If you change your mind within this 30-day period, you can log in again with the same credentials")
            style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
        }
        Item {
            Layout.fillHeight: true
        }
        PrimaryButton {
            objectName: "accountClosedOk"
            Layout.fillWidth: true
            size: ButtonSize.Medium
            text: I18n.t("Ok")
            focus: true
            onClicked: root.viewModel.closeDeletePopupClearData()
        }
    }
}
