import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates as T
import Velorapay

// Offered after signing in to an account whose closure is under way: log in (and cancel the
// closure) or stay logged out. A click outside does not close it.
Dialog {
    id: dialog

    required property LoginViewModel viewModel

    objectName: "recoverAccountPopup"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    width: 400
    height: 350
    modal: true
    closePolicy: Popup.NoAutoClose
    padding: 16

    background: Rectangle {
        color: MyColors.white
        radius: 16
    }

    contentItem: ColumnLayout {
        spacing: 12

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Logging in")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
        }
        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("The process to close your account has been initiated.")
            style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            wrapMode: Text.WordWrap
        }
        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Please note, Logging in now will cancel the process of closing your account.")
            style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey900)
            wrapMode: Text.WordWrap
        }
        Item {
            Layout.fillHeight: true
        }
        PrimaryButton {
            objectName: "recoverLogIn"
            Layout.fillWidth: true
            size: ButtonSize.Medium
            text: I18n.t("Log in")
            onClicked: dialog.viewModel.recoverAccount()
        }
        SecondaryButton {
            objectName: "recoverStayLoggedOut"
            Layout.topMargin: 10 - parent.spacing
            Layout.fillWidth: true
            size: ButtonSize.Medium
            text: I18n.t("Stay Logged Out")
            onClicked: dialog.viewModel.logout()
        }
    }
}
