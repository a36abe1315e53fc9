import QtQuick
import QtQuick.Layouts
import Velorapay

// Asks for the passcode and closes with true once `check` accepts the six digits; a wrong
// passcode turns the cells red and shakes them, and a second later they clear for another
// try. Cancel closes with false.
Rectangle {
    id: root

    required property Item host
    required property var check // digits => bool

    objectName: "passcodeCheck"
    anchors.centerIn: parent
    width: Math.min(parent.width - 48, 420)
    height: layout.implicitHeight + 48
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Enter Passcode")

    Timer {
        id: retry
        interval: 1000
        onTriggered: {
            cells.text = "";
            cells.hasError = false;
            cells.focusField();
        }
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 14

        DefaultText {
            Layout.alignment: Qt.AlignHCenter
            content: I18n.t("Enter Passcode")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        DefaultText {
            Layout.alignment: Qt.AlignHCenter
            content: I18n.t("Please enter your passcode")
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        }
        PasscodeDots {
            id: cells
            objectName: "passcodeCheckCells"
            Layout.alignment: Qt.AlignHCenter
            onTapped: hasError = false
            onEdited: digits => {
                text = digits;
                if (digits.length < length || retry.running)
                    return;
                if (root.check(digits)) {
                    root.host.close(root, true);
                    return;
                }
                hasError = true;
                shake();
                retry.restart();
            }
        }
        DefaultText {
            objectName: "passcodeCheckError"
            Layout.alignment: Qt.AlignHCenter
            opacity: cells.hasError ? 1 : 0
            content: I18n.t("Incorrect passcode")
            style: AppStyles.paragraph03.withColor(MyColors.errorRed500)
            Accessible.role: Accessible.AlertMessage
        }
        SecondaryButton {
            objectName: "passcodeCheckCancel"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            size: ButtonSize.Medium
            text: I18n.t("Cancel")
            onClicked: root.host.close(root, false)
        }
    }
}
