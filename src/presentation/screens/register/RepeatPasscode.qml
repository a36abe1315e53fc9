import QtQuick
import Velorapay

// "Sign Up", page 4: the passcode again; a match registers it.
Item {
    id: root

    required property AuthViewModel auth
    readonly property RegisterViewModel viewModel: root.auth.registration

    objectName: "repeatPasscodePage"

    Component.onCompleted: {
        root.viewModel.startRepeatPasscodePage();
        step.dots.focusField();
    }

    PasscodeStep {
        id: step
        anchors.fill: parent
        anchors.margins: 16
        title: I18n.t("Repeat Passcode")
        passcode: root.viewModel.confirmPasscode
        errorText: root.viewModel.passcodeMismatch ? I18n.t("Passcode doesn’t match. Try again") : ""
        onEdited: text => root.viewModel.editConfirmPasscode(text)
    }
}
