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

    // How one rule's words look: struck through once met, red when "Continue" found it broken.
    function ruleStyle(rule) {
        const mark = root.form.ruleMarks[rule];
        const base = AppStyles.paragraph03SemiBold.withColor(mark === String(rule) ? MyColors.errorRed500 : MyColors.alternativeViolet900);
        return base.withStrikeOut(mark === "true");
    }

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
        DefaultRichText {
            objectName: "passwordRules"
            Layout.fillWidth: true
            Layout.topMargin: 4
            leadText: I18n.t("Password should have at least")
            piece1: "8 " + I18n.t("characters") + ","
            piece1Style: root.ruleStyle(0)
            piece2: "1 " + I18n.t("special character") + ","
            piece2Style: root.ruleStyle(1)
            piece3: "1 " + I18n.t("number")
            piece3Style: root.ruleStyle(3)
            piece4: "&"
            piece4Style: AppStyles.paragraph03SemiBold.withColor(MyColors.alternativeViolet900)
            piece5: "1 " + I18n.t("capital letter")
            piece5Style: root.ruleStyle(2)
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
