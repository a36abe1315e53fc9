import QtQuick
import Velorapay

// The new passcode once more; equal, it is sent, and the dialog closes with true once the
// backend took it. Different, the message shows and the digits stay to be corrected.
PasscodeDialog {
    id: root

    required property PasscodeViewModel viewModel

    objectName: "confirmNewPasscode"
    title: I18n.t("Add Passcode")
    prompt: I18n.t("Confirm New Passcode")
    errorText: I18n.t("Passcode doesn’t match. Try again")
    // The cells stay violet; only the message tells of a mismatch.
    messageShown: viewModel.confirmMismatch
    onTapped: root.viewModel.clearMismatch()
    onCompleted: digits => root.viewModel.confirmNew(digits)

    Connections {
        target: root.viewModel
        function onUpdated() {
            root.host.close(root, true);
        }
    }
}
