import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// A new password typed twice, with the four rules it must meet: the registration step, and
// (as ForgetPassword) the last step of a password reset.
Item {
    id: root

    required property CodeAndPasswordSteps steps
    property string title: I18n.t("Create Password")
    readonly property NewPasswordForm form: steps.passwordForm

    objectName: "createPasswordPage"

    Component.onCompleted: root.form.start()

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 16
        spacing: Scaled.h(12)

        Item {
            Layout.preferredHeight: 4
        }
        DefaultText {
            Layout.fillWidth: true
            content: root.title
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
        }
        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Create a strong password to keep your account secure.")
            style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            wrapMode: Text.WordWrap
        }
        LabeledInputField {
            id: password
            objectName: "newPassword"
            Layout.fillWidth: true
            label: I18n.t("Password")
            hint: I18n.t("Password")
            obscureText: !root.form.passwordVisible
            text: root.form.password
            borderColor: root.form.mismatch ? MyColors.errorRed500 : MyColors.neutralGrey500
            onEdited: text => root.form.password = text
            onSubmitted: confirm.field.forceActiveFocus()
            suffix: Component {
                PasswordEye {
                    objectName: "newPasswordEye"
                    shown: root.form.passwordVisible
                    onClicked: root.form.togglePasswordVisible()
                }
            }
        }
        LabeledInputField {
            id: confirm
            objectName: "confirmPassword"
            Layout.fillWidth: true
            label: I18n.t("Confirm Password")
            hint: I18n.t("Confirm Password")
            obscureText: !root.form.confirmPasswordVisible
            text: root.form.confirmPassword
            borderColor: root.form.mismatch ? MyColors.errorRed500 : MyColors.neutralGrey500
            onEdited: text => root.form.confirmPassword = text
            onSubmitted: root.steps.submitPassword()
            suffix: Component {
                PasswordEye {
                    objectName: "confirmPasswordEye"
                    shown: root.form.confirmPasswordVisible
                    onClicked: root.form.toggleConfirmPasswordVisible()
                }
            }
        }
        PasswordRulesText {
            Layout.fillWidth: true
            Layout.topMargin: 4
            marks: root.form.ruleMarks
        }
        Item {
            Layout.fillHeight: true
        }
        PrimaryButton {
            objectName: "passwordContinue"
            Layout.fillWidth: true
            size: ButtonSize.Large
            text: I18n.t("Continue")
            onClicked: root.steps.submitPassword()
        }
    }
}
