import QtQuick
import Velorapay

// "Sign Up", page 3: the passcode. The wizard signs in to the new account as the page opens.
Item {
    id: root

    required property AuthViewModel auth
    readonly property RegisterViewModel viewModel: root.auth.registration

    objectName: "createPasscodePage"

    Component.onCompleted: {
        root.viewModel.startPasscodePage();
        step.dots.focusField();
    }

    PasscodeStep {
        id: step
        anchors.fill: parent
        anchors.margins: 16
        title: I18n.t("Create Passcode")
        passcode: root.auth.passcode
        onEdited: text => root.viewModel.editPasscode(text)
    }
}
