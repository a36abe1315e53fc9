import QtQuick
import QtQuick.Layouts
import Velorapay

// "Change Password": the new password twice, the four rules, Continue and Cancel. Closes with
// true once the backend took the password; its texts go with it.
Rectangle {
    id: root

    required property Item host
    readonly property ChangePasswordViewModel viewModel: state.viewModel
    readonly property NewPasswordForm form: viewModel ? viewModel.form : null

    objectName: "changePassword"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 544)
    height: layout.implicitHeight + 32
    radius: Scaled.r(32)
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Change Password")
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: if (form) form.start()
    // The dialog host focuses the dialog: typing goes straight to the new password.
    onActiveFocusChanged: if (activeFocus) password.field.forceActiveFocus()

    ChangePasswordState {
        id: state
    }
    Connections {
        target: root.viewModel
        function onChanged() {
            root.host.close(root, true);
        }
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Change Password")
            style: AppStyles.heading05Bold.withColor(MyColors.black)
            Accessible.role: Accessible.Heading
        }
        LabeledInputField {
            id: password
            objectName: "changeNewPassword"
            Layout.fillWidth: true
            Layout.topMargin: 24
            label: I18n.t("New Password")
            hint: I18n.t("Enter Password")
            hintStyle: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
            filled: true
            obscureText: !root.form.passwordVisible
            text: root.form.password
            borderColor: root.form.mismatch ? MyColors.errorRed500 : MyColors.neutralGrey500
            onEdited: text => root.form.password = text
            onSubmitted: confirm.field.forceActiveFocus()
            suffix: Component {
                PasswordEye {
                    objectName: "changeNewPasswordEye"
                    shown: root.form.passwordVisible
                    onClicked: root.form.togglePasswordVisible()
                }
            }
        }
        LabeledInputField {
            id: confirm
            objectName: "changeConfirmPassword"
            Layout.fillWidth: true
            Layout.topMargin: 16
            label: I18n.t("Confirm New Password")
            hint: I18n.t("Confirm Password")
            hintStyle: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
            filled: true
            obscureText: !root.form.confirmPasswordVisible
            text: root.form.confirmPassword
            borderColor: root.form.mismatch ? MyColors.errorRed500 : MyColors.neutralGrey500
            onEdited: text => root.form.confirmPassword = text
            onSubmitted: root.viewModel.submit()
            suffix: Component {
                PasswordEye {
                    objectName: "changeConfirmPasswordEye"
                    shown: root.form.confirmPasswordVisible
                    onClicked: root.form.toggleConfirmPasswordVisible()
                }
            }
        }
        PasswordRulesText {
            Layout.fillWidth: true
            Layout.topMargin: Scaled.h(16)
            marks: root.form.ruleMarks
        }
        PrimaryButton {
            objectName: "changePasswordContinue"
            Layout.fillWidth: true
            Layout.topMargin: 16
            size: ButtonSize.Large
            text: I18n.t("Continue")
            onClicked: root.viewModel.submit()
        }
        SecondaryButton {
            objectName: "changePasswordCancel"
            Layout.fillWidth: true
            Layout.topMargin: 10
            size: ButtonSize.Large
            text: I18n.t("Cancel")
            onClicked: root.host.close(root, false)
        }
    }
}
