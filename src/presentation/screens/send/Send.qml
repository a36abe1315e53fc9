import QtQuick
import QtQuick.Layouts
import Velorapay

// The send dialog, opened for a currency and a purpose, with its two tabs: the send form and
// Receive for the same currency. Opened through a DialogHost; a currency the wallet no
// longer lists closes it at once (the view model says so in a toast).
Rectangle {
    id: root

    required property Item host
    required property string coin
    required property string type
    required property string network
    required property string transactionType // a TransactionTypeEnum name, as the picker gives it
    property string recipient // a contact's address or username, set before the opening
    property string contactName // that contact's name, for the summary

    objectName: "sendDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 600)
    height: Math.min(parent.height - 2 * Scaled.h(24), layout.implicitHeight + 48)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Send")
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    SendViewModel {
        id: send
    }

    Component.onCompleted: {
        if (!send.open(root.coin, root.type, root.network, root.transactionType, root.recipient))
            Qt.callLater(root.host.close, root);
        else if (root.contactName !== "")
            send.setContact(root.contactName, root.recipient);
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        PillSwitch {
            id: tabs
            objectName: "sendTabs"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 320
            currentIndex: root.transactionType === "receive" ? 1 : 0
            labels: [I18n.t("Send"), I18n.t("Receive")]
            names: ["sendTab", "receiveTab"]
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            SendForm {
                viewModel: send
                dialog: root
            }
            Loader {
                active: tabs.currentIndex === 1
                sourceComponent: Receive {
                    host: root.host
                    coin: root.coin
                    network: root.network
                    assetType: root.type
                    onCloseRequested: root.host.close(root)
                }
            }
        }
    }
}
