import QtQuick
import QtQuick.Layouts
import Velorapay

// "Sign in", page 1: the e-mail address a password-reset code goes to.
Item {
    id: root

    required property AuthViewModel auth
    readonly property ResetPasswordViewModel viewModel: root.auth.passwordReset

    objectName: "resetPasswordPage"

    Component.onCompleted: root.viewModel.startEmailPage()

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 0

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Reset Password")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
        }
        DefaultText {
            Layout.fillWidth: true
            Layout.topMargin: Scaled.h(8)
            content: I18n.t("In order to reset your password, provide your email address to receive a reset link.")
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
            wrapMode: Text.WordWrap
        }
        LabeledInputField {
            objectName: "resetEmail"
            Layout.fillWidth: true
            Layout.topMargin: 24
            label: I18n.t("Email Address")
            hint: "name@example.com"
            emailKeyboard: true
            text: root.viewModel.email
            errorText: root.viewModel.emailError
            borderColor: root.viewModel.emailError !== "" ? MyColors.errorRed500 : MyColors.neutralGrey500
            errorBorderColor: MyColors.errorRed500
            onEdited: text => root.viewModel.email = text
            onSubmitted: root.viewModel.submitEmail()
        }
        Item {
            Layout.fillHeight: true
        }
        PrimaryButton {
            objectName: "resetContinue"
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            size: ButtonSize.Large
            text: I18n.t("Continue")
            onClicked: root.viewModel.submitEmail()
        }
        OutlineButton {
            objectName: "resetGoBack"
            Layout.fillWidth: true
            Layout.topMargin: 16
            Layout.preferredHeight: 50
            text: I18n.t("Go Back")
            borderColor: MyColors.alternativeViolet600
            labelColor: MyColors.alternativeViolet600
            onClicked: root.viewModel.leaveEmailPage()
        }
    }
}
