import QtQuick
import QtQuick.Layouts
import Velorapay

// The frame of a filter dialog: a white panel 500 wide with its title, a close button that
// applies what was chosen, and the options below.
Rectangle {
    id: root

    required property Item host
    required property TransactionViewModel viewModel
    property string title // a key
    default property alias options: body.data

    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 500)
    height: Math.min(parent.height - 2 * Scaled.h(24), layout.implicitHeight + 48)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t(title)
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            DefaultText {
                Layout.fillWidth: true
                content: I18n.t(root.title)
                style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
                Accessible.role: Accessible.Heading
            }
            CloseButton {
                objectName: "filterDialogClose"
                onClicked: root.host.close(root)
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 16
        }
    }
}
