import QtQuick
import Velorapay

// The new passcode, after the current one passed. Closes with true once six digits are typed.
PasscodeDialog {
    id: root

    required property PasscodeViewModel viewModel

    objectName: "newPasscode"
    title: I18n.t("Add Passcode")
    prompt: I18n.t("Enter New Passcode")
    onCompleted: digits => {
        if (root.viewModel.chooseNew(digits))
            root.host.close(root, true);
    }
}
