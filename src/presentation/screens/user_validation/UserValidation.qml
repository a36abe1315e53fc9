import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The passcode unlock: a returning user types the six digits; "Log Out" is always offered.
AccessPageFrame {
    id: root

    readonly property UserValidationViewModel viewModel: state.viewModel

    objectName: "userValidationPage"
    cardContentHeight: form.implicitHeight
    // The passcode field has the keyboard as soon as the page is on show.
    StackView.onActivated: dots.focusField()

    UserValidationPageState {
        id: state
    }
    Connections {
        target: root.viewModel
        function onShake() {
            dots.shake();
        }
        function onFocusRequested() {
            dots.focusField();
        }
    }

    ColumnLayout {
        id: form
        anchors.fill: parent
        anchors.margins: 24
        spacing: Scaled.h(12)

        DefaultText {
            objectName: "unlockGreeting"
            Layout.fillWidth: true
            content: I18n.t("Welcome back") + "\n " + (root.viewModel ? root.viewModel.greetingName : "")
            capitalise: false
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
            horizontalAlignment: Text.AlignHCenter
        }
        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Enter your passcode to log in")
            style: AppStyles.paragraph01
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        Item {
            Layout.fillHeight: true
        }
        PasscodeDots {
            id: dots
            objectName: "unlockPasscode"
            Layout.alignment: Qt.AlignHCenter
            text: root.viewModel ? root.viewModel.passcode : ""
            hasError: root.viewModel ? root.viewModel.hasError : false
            onEdited: text => root.viewModel.edit(text)
            onTapped: root.viewModel.tapped()
        }
        DefaultText {
            objectName: "incorrectPasscode"
            Layout.alignment: Qt.AlignHCenter
            content: I18n.t("Incorrect passcode")
            style: AppStyles.paragraph03.withColor(MyColors.errorRed500)
            opacity: root.viewModel && root.viewModel.hasError ? 1 : 0
            // Read out when a wrong passcode was typed; hidden from screen readers otherwise (it
            // keeps its place in the column while transparent).
            Accessible.role: Accessible.AlertMessage
            Accessible.ignored: opacity === 0
        }
        Item {
            Layout.fillHeight: true
        }
        SecondaryButton {
            objectName: "unlockLogOut"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Scaled.w(300)
            size: ButtonSize.Large
            text: I18n.t("Log Out")
            onClicked: root.viewModel.logout()
        }
    }
}
