import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// "Are you sure?": what closing the account means, the wallet's dollar total when it holds
// anything, and the password that confirms it. A refusal keeps the password for correction;
// success opens the account-closed dialog above this one.
Rectangle {
    id: root

    required property Item host
    required property SettingsViewModel viewModel
    property bool passwordShown: false

    objectName: "closeAccountDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 544)
    height: Math.min(parent.height - 2 * Scaled.h(24), flick.contentHeight + 2 * Scaled.h(16))
    radius: 32
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Are you sure?")
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true
    // The typed password leaves memory with the dialog.
    Component.onDestruction: password.clear()

    Connections {
        target: root.viewModel
        function onAccountClosed() {
            root.host.open(accountClosed, { viewModel: root.viewModel });
        }
    }
    Component {
        id: accountClosed
        AccountClosed {}
    }

    Flickable {
        id: flick
        anchors.fill: parent
        anchors.topMargin: Scaled.h(16)
        anchors.bottomMargin: Scaled.h(16)
        anchors.leftMargin: Scaled.w(8)
        anchors.rightMargin: Scaled.w(8)
        contentHeight: layout.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: layout
            x: Scaled.w(12)
            width: flick.width - 2 * Scaled.w(12)
            spacing: Scaled.h(12)

            DefaultText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                content: I18n.t("Are you sure?")
                style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
                Accessible.role: Accessible.Heading
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: MyColors.neutralGrey200
            }
            DefaultRichText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                leadText: I18n.t("Please be aware that your account")
                piece1: I18n.t("will be closed in 30 days")
                piece1Style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey700)
                piece2: I18n.t("and this action cannot be undone.")
                piece2Style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            }
            DefaultText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                content: I18n.t("If you have a velorapay, it’s crucial to transfer all your assets to an external wallet before closing your account.")
                style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            }
            DefaultText {
                objectName: "closeAccountBalance"
                Layout.fillWidth: true
                visible: root.viewModel.walletTotal !== ""
                wrapMode: Text.WordWrap
                // Isolated, so the amount reads "$5,000" inside right-to-left text too.
                content: I18n.t("Your wallet still holds %s.").replace("%s", "\u2066" + root.viewModel.walletTotal + "\u2069")
                style: AppStyles.paragraph03SemiBold.withColor(MyColors.errorRed500)
                Accessible.role: Accessible.AlertMessage
            }
            DefaultText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                content: I18n.t("Once your account is closed, we won’t be able to recover these assets. By deciding to close your account, you accept that velorapay won’t be held responsible for any losses due to non-transfer of your assets to an external wallet.")
                style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            }
            DefaultText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                content: I18n.t("Please confirm you want to delete your account by typing your password:")
                style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey700)
            }
            PrimaryInputField {
                id: password
                objectName: "closeAccountPassword"
                Layout.fillWidth: true
                Layout.topMargin: Scaled.h(5)
                hint: I18n.t("Password")
                cornerRadius: 12
                obscureText: !root.passwordShown
                focus: true
                onAccepted: agree.clicked()
                suffix: Component {
                    PasswordEye {
                        objectName: "closeAccountPasswordEye"
                        gap: 10
                        shown: root.passwordShown
                        onClicked: root.passwordShown = !root.passwordShown
                    }
                }
            }
            PrimaryButton {
                id: agree
                objectName: "closeAccountAgree"
                Layout.fillWidth: true
                Layout.topMargin: Scaled.h(8)
                size: ButtonSize.Large
                color: MyColors.errorRed500
                text: I18n.t("I agree - Close account")
                enabled: !root.viewModel.working
                onClicked: root.viewModel.deleteAccount(password.text)
            }
            SecondaryButton {
                objectName: "closeAccountCancel"
                Layout.fillWidth: true
                Layout.topMargin: Scaled.h(4)
                size: ButtonSize.Large
                text: I18n.t("Cancel")
                onClicked: root.host.close(root)
            }
        }
    }
}
