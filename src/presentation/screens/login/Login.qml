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
                AbstractButton {
                    objectName: "passwordEye"
                    implicitWidth: 24 + 10
                    implicitHeight: 24
                    focusPolicy: Qt.NoFocus
                    Accessible.role: Accessible.Button
                    Accessible.name: root.viewModel.passwordVisible ? I18n.t("Hide password") : I18n.t("Show password")
                    onClicked: root.viewModel.togglePasswordVisibility()
                    contentItem: Item {
                        Image {
                            // The gap sits on the field's inner side of the icon.
                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            width: 24
                            height: 24
                            source: root.viewModel.passwordVisible ? "qrc:/assets/images/eye_icon.png" : "qrc:/assets/images/eye_closed_icon.png"
                        }
                    }
                }
            }
        }
        AbstractButton {
            objectName: "forgotPassword"
            Layout.alignment: Qt.AlignRight
            implicitWidth: forgot.implicitWidth
            implicitHeight: forgot.implicitHeight
            Accessible.role: Accessible.Link
            Accessible.name: forgot.text
            onClicked: root.auth.moveSignIn(1, AuthViewModel.ForwardMilliseconds)
            contentItem: DefaultText {
                id: forgot
                content: I18n.t("Forgot password?")
                style: AppStyles.paragraph03SemiBold.withColor(MyColors.alternativeViolet600)
            }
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
