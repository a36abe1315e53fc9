import QtQuick
import QtQuick.Layouts
import Velorapay

// The card of every dialog that asks for six passcode digits: a title, a line under it, the
// dots (red while `hasError`), a message while `messageShown`, and Cancel, which closes the dialog with false. The parts
// are named after the dialog: <objectName>Cells, <objectName>Error, <objectName>Cancel.
Rectangle {
    id: root

    required property Item host
    property string title
    property string prompt
    property textStyle promptStyle: AppStyles.paragraph02.withColor(MyColors.neutralGrey900)
    property real promptGap: Scaled.h(58)
    property string errorText
    property bool hasError: false
    property bool messageShown: hasError
    readonly property alias cells: cells

    signal completed(string digits)
    signal tapped

    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 544)
    height: layout.implicitHeight + 32
    radius: 24
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: title
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true
    // The dialog host focuses the dialog: the digits go straight to the dots.
    onActiveFocusChanged: if (activeFocus) cells.focusField()

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 8 + PaddingConstants.pageHorizonalPadding
        anchors.rightMargin: 8 + PaddingConstants.pageHorizonalPadding
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        spacing: 0

        DefaultText {
            Layout.fillWidth: true
            content: root.title
            style: AppStyles.heading05Bold.withColor(MyColors.black)
            Accessible.role: Accessible.Heading
        }
        DefaultText {
            Layout.fillWidth: true
            Layout.topMargin: 8
            content: root.prompt
            style: root.promptStyle
            wrapMode: Text.WordWrap
        }
        PasscodeDots {
            id: cells
            objectName: root.objectName + "Cells"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: root.promptGap
            hasError: root.hasError
            onTapped: root.tapped()
            onEdited: digits => {
                text = digits;
                if (digits.length === length)
                    root.completed(digits);
            }
        }
        DefaultText {
            objectName: root.objectName + "Error"
            Layout.fillWidth: true
            Layout.topMargin: 24
            horizontalAlignment: Text.AlignHCenter
            opacity: root.messageShown ? 1 : 0
            content: root.errorText
            style: AppStyles.paragraph04.withColor(MyColors.errorRed500)
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.AlertMessage
            Accessible.ignored: !root.messageShown
        }
        SecondaryButton {
            objectName: root.objectName + "Cancel"
            Layout.fillWidth: true
            Layout.topMargin: 16
            size: ButtonSize.Large
            text: I18n.t("Cancel")
            onClicked: root.host.close(root, false)
        }
    }
}
