import QtQuick
import QtQuick.Layouts
import Velorapay

// One transaction's details, opened from a row of the history or of a currency's details:
// the amount and its status, then the rows of SendDetailsWidget and the explorer link.
// `details` is what the view model made of the transaction (transactionDetails).
Rectangle {
    id: root

    required property Item host
    required property var details

    objectName: "transactionDetailsDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 500)
    height: Math.min(parent.height - 2 * Scaled.h(24), layout.implicitHeight + 48)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t(details.title)
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            DefaultText {
                Layout.fillWidth: true
                content: I18n.t(root.details.title)
                style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
                Accessible.role: Accessible.Heading
            }
            CloseButton {
                objectName: "transactionDetailsClose"
                onClicked: root.host.close(root)
            }
        }
        CoinPicture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 55
            Layout.preferredHeight: 55
            currency: ({ icon: root.details.icon, coin: root.details.unit, isToken: false, badge: "" })
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            Amount {
                objectName: "transactionDetailsAmount"
                amount: root.details.amount
                style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
            }
            DefaultText {
                anchors.baseline: parent.children[0].baseline
                content: root.details.unit
                capitalise: false
                style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey600)
            }
        }
        Row {
            objectName: "transactionDetailsStatus"
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Accessible.role: Accessible.StaticText
            Accessible.name: status.text
            Image {
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                source: root.details.pending ? "qrc:/assets/images/time-line-icon.png" : "qrc:/assets/images/check-small.png"
                sourceSize: Qt.size(36, 36)
                Accessible.ignored: true
            }
            DefaultText {
                id: status
                content: I18n.t(root.details.pending ? "Pending" : "Successful")
                style: AppStyles.paragraph02SemiBold.withColor(root.details.pending ? MyColors.warningYellow700 : MyColors.successGreen700)
                Accessible.ignored: true
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: MyColors.neutralGrey200
        }
        SendDetailsWidget {
            Layout.fillWidth: true
            rows: root.details.rows
        }
        TextLink {
            objectName: "transactionDetailsExplorer"
            visible: root.details.explorer !== ""
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            text: I18n.t("View on block explorer")
            onClicked: UiServices.launchURL(root.details.explorer)
        }
    }
}
