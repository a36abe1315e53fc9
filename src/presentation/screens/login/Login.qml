import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The first page of "Sign in": e-mail address and password, "Forgot password?" and
// "Sign in". The fields are cleared each time the page starts.
Item {
    id: root

    required property AuthViewModel auth
    readonly property LoginViewModel viewModel: state.viewModel

    objectName: "loginPage"

    LoginPageState {
        id: state
    }

    Component.onCompleted: Qt.callLater(() => root.viewModel.clearFields())

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Scaled.r(16)
        spacing: Scaled.h(16)

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Welcome back")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
        }
        LabeledInputField {
            objectName: "loginEmail"
            Layout.fillWidth: true
            label: I18n.t("Email Address")
            hint: "name@example.com"
            emailKeyboard: true
            text: root.viewModel.email
            onEdited: text => root.viewModel.email = text
            onSubmitted: password.field.forceActiveFocus()
        }
        LabeledInputField {
            id: password
            objectName: "loginPassword"
            Layout.fillWidth: true
            label: I18n.t("Password")
            hint: I18n.t("Password")
            size: InputFieldSize.Large
            obscureText: !root.viewModel.passwordVisible
            text: root.viewModel.password
            onEdited: text => root.viewModel.password = text
            onSubmitted: root.viewModel.login()
            suffix: Component {
                PasswordEye {
                    objectName: "passwordEye"
                    gap: 10
                    shown: root.viewModel.passwordVisible
                    onClicked: root.viewModel.togglePasswordVisibility()
                }
            }
        }
        TextLink {
            objectName: "forgotPassword"
            Layout.alignment: Qt.AlignRight
            text: I18n.t("Forgot password?")
            onClicked: root.auth.moveSignIn(1, AuthViewModel.ForwardMilliseconds)
        }
        Item {
            Layout.fillHeight: true
        }
        PrimaryButton {
            objectName: "signInButton"
            Layout.fillWidth: true
            size: ButtonSize.Large
            text: I18n.t("Sign in")
            onClicked: root.viewModel.login()
        }
    }

    RecoverAccountPopup {
        id: recovery
        viewModel: root.viewModel
    }
    Connections {
        target: root.viewModel
        function onRecoveryOffered() {
            recovery.open();
        }
        function onRecoveryClosed() {
            recovery.close();
        }
    }
}
