import QtQuick
import QtQuick.Layouts
import Velorapay

// The username card: other users of the service can send to the user's username; Copy puts
// it, with its ".velorapay" suffix, on the clipboard. A user without a username is told so.
Item {
    id: root

    required property ReceiveViewModel viewModel

    objectName: "usernameWidget"
    implicitHeight: card.implicitHeight

    Rectangle {
        id: card
        width: parent.width
        implicitHeight: row.implicitHeight + 32
        radius: 12
        color: MyColors.white
        border.color: MyColors.neutralGrey300
        border.width: 1

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16

            Image {
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                source: "qrc:/assets/images/create-username-placeholder.png"
                sourceSize: Qt.size(96, 96)
                Accessible.ignored: true
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                DefaultText {
                    objectName: "receiveUsername"
                    Layout.fillWidth: true
                    content: root.viewModel.usernameTitle
                    capitalise: false
                    wrapMode: Text.WrapAnywhere
                    // At the start of the line in either direction, whatever the username's script.
                    horizontalAlignment: Text.AlignLeft
                    style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
                }
                DefaultText {
                    objectName: "receiveUsernameCaption"
                    Layout.fillWidth: true
                    content: root.viewModel.usernameCaption
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignLeft
                    style: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
                }
            }
            Rectangle {
                visible: root.viewModel.hasUsername
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                color: MyColors.neutralGrey200
            }
            TextLink {
                objectName: "receiveUsernameCopy"
                visible: root.viewModel.hasUsername
                text: I18n.t("Copy")
                Accessible.role: Accessible.Button
                onClicked: root.viewModel.copyUsername()
            }
        }
    }
}
