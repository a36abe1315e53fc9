import QtQuick
import Velorapay

// The account's first passcode, set from the settings: six digits, sent at once. Closes with
// true once the backend took them; its digits go with it.
PasscodeDialog {
    id: root

    readonly property UpdateBiometricsViewModel viewModel: state.viewModel

    objectName: "passcodeUpdate"
    title: I18n.t("Create Passcode")
    prompt: I18n.t("Set up your passcode for quick and secure access to all app features.")
    promptStyle: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
    promptGap: Scaled.h(81)
    onCompleted: digits => root.viewModel.edit(digits)

    PasscodeUpdateState {
        id: state
    }
    Connections {
        target: root.viewModel
        function onPasscodeSet() {
            root.host.close(root, true);
        }
    }
}
