import QtQuick
import QtQuick.Layouts
import Velorapay

// The body of the wizard's two passcode pages: title, explanation, six dots, and a line in
// red under them when there is something wrong.
ColumnLayout {
    id: root

    property string title
    property string passcode
    property string errorText
    readonly property alias dots: dots

    signal edited(string text)

    spacing: Scaled.h(12)

    DefaultText {
        Layout.fillWidth: true
        content: root.title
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
        objectName: "wizardPasscode"
        Layout.alignment: Qt.AlignHCenter
        text: root.passcode
        onEdited: text => root.edited(text)
    }
    DefaultText {
        objectName: "passcodeError"
        Layout.fillWidth: true
        Layout.topMargin: 24 - root.spacing
        horizontalAlignment: Text.AlignHCenter
        content: root.errorText
        visible: root.errorText !== ""
        style: AppStyles.paragraph03.withColor(MyColors.errorRed500)
        // Read out as soon as it appears, and there to read again until the next digit.
        Accessible.role: Accessible.AlertMessage
    }
    Item {
        Layout.fillHeight: true
    }
}
