import QtQuick
import QtQuick.Layouts
import Velorapay

// The send dialog, opened for a currency and a purpose; its screen comes with its own issue.
// Until then it shows what it was opened with.
Rectangle {
    id: root

    required property Item host
    required property string coin
    required property string type
    required property string network
    required property string transactionType // a TransactionTypeEnum name, as the picker gives it

    objectName: "sendDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 560)
    height: layout.implicitHeight + 2 * Scaled.h(24)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Send")

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Scaled.h(24)
        spacing: Scaled.h(16)

        DefaultText {
            objectName: "sendArguments"
            Layout.fillWidth: true
            content: "Send " + JSON.stringify({ coin: root.coin, type: root.type, network: root.network,
                                                transactionType: root.transactionType })
            capitalise: false
            wrapMode: Text.WordWrap
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        }
        SecondaryButton {
            objectName: "sendClose"
            Layout.alignment: Qt.AlignHCenter
            size: ButtonSize.Medium
            text: I18n.t("Cancel")
            onClicked: root.host.close(root)
        }
    }
}
