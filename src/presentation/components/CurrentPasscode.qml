import QtQuick
import Velorapay

// Asks for the current passcode and closes with true once `check` accepts the six digits: before
// a send (Confirm) and before the passcode or the password is changed. A wrong passcode turns
// the cells red and shakes them, and a second later they clear for another try. Cancel closes
// with false.
PasscodeDialog {
    id: root

    enum Type { Confirm, ChangePasscode, ChangePassword }

    required property var check // digits => bool
    property int type: CurrentPasscode.Confirm

    objectName: "passcodeCheck"
    title: type === CurrentPasscode.ChangePasscode ? I18n.t("Change Passcode")
         : type === CurrentPasscode.ChangePassword ? I18n.t("Change Password") : I18n.t("Enter Passcode")
    prompt: type === CurrentPasscode.Confirm ? I18n.t("Please enter your passcode") : I18n.t("Enter Current Passcode")
    errorText: I18n.t("Passcode doesn’t match. Try again")
    onTapped: if (!retry.running) hasError = false
    onCompleted: digits => {
        if (retry.running)
            return;
        if (root.check(digits)) {
            root.host.close(root, true);
            return;
        }
        hasError = true;
        cells.shake();
        retry.restart();
    }

    Timer {
        id: retry
        interval: 1000
        onTriggered: {
            root.cells.text = "";
            root.hasError = false;
            root.cells.focusField();
        }
    }
}
