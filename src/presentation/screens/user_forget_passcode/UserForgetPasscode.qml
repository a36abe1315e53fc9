import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// "Create Passcode": shown after signing in to an account that has no passcode yet.
AccessPageFrame {
    id: root

    readonly property UpdateBiometricsViewModel viewModel: state.viewModel

    objectName: "userForgetPasscodePage"
    cardContentHeight: form.implicitHeight
    // The passcode field has the keyboard as soon as the page is on show.
    StackView.onActivated: dots.focusField()

    UserForgetPasscodePageState {
        id: state
    }

    ColumnLayout {
        id: form
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 24
        anchors.bottomMargin: 24
        spacing: Scaled.h(12)

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Create Passcode")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
        }
        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Set up your passcode for quick and secure access to all app features.")
            style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
            wrapMode: Text.WordWrap
        }
        Item {
            Layout.fillHeight: true
        }
        PasscodeDots {
            id: dots
            objectName: "createPasscode"
            Layout.alignment: Qt.AlignHCenter
            text: root.viewModel ? root.viewModel.passcode : ""
            onEdited: text => root.viewModel.edit(text)
        }
        Item {
            Layout.fillHeight: true
        }
    }
}
