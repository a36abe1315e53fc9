import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The contact picker of the send form: every saved contact (whatever the contacts page
// searched); a contact replaces the picker by the send flow, filled in for it.
Rectangle {
    id: root

    required property Item host
    readonly property ContactsViewModel viewModel: state.viewModel

    objectName: "sendContactsDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 560)
    height: Math.min(parent.height - 2 * Scaled.h(24), 680)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Contacts")
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true
    Component.onCompleted: {
        if (viewModel)
            viewModel.initContactsList();
        list.forceActiveFocus();
    }

    ContactsPageState {
        id: state
    }
    ContactSender {
        id: sender
    }

    // Once the click that chose has been delivered.
    function choose(row) {
        if (!root.viewModel.select(row))
            return;
        const target = root.viewModel.sendTarget();
        if (target.recipient !== undefined)
            Qt.callLater(swap, target);
    }
    function swap(target) {
        const host = root.host;
        host.close(root);
        sender.open(host, target);
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            DefaultText {
                Layout.fillWidth: true
                content: I18n.t("Contacts")
                style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
                Accessible.role: Accessible.Heading
            }
            ToolButton {
                objectName: "sendContactsClose"
                text: "✕"
                Accessible.name: I18n.t("Close")
                Accessible.onPressAction: root.host.close(root)
                onClicked: root.host.close(root)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.viewModel && root.viewModel.shown.count === 0
            Item {
                Layout.fillHeight: true
            }
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 160
                Layout.preferredHeight: 160
                source: "qrc:/assets/images/no-contacts-image.png"
                sourceSize: Qt.size(320, 320)
                Accessible.ignored: true
            }
            DefaultText {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                content: root.viewModel && root.viewModel.unreadable
                         ? I18n.t("Your saved contacts could not be read, so they cannot be changed now.")
                         : I18n.t("You don’t have any contacts yet.")
                style: AppStyles.paragraph02.withColor(MyColors.neutralGrey600)
            }
            Item {
                Layout.fillHeight: true
            }
        }
        MyContactsWidget {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.viewModel && root.viewModel.shown.count > 0
            mode: "send"
            contacts: root.viewModel ? root.viewModel.shown : null
            onActivated: row => root.choose(row)
        }
    }
}
