import QtQuick
import QtQuick.Layouts
import Velorapay

// A currency's details, opened from its row of the home table; its screen comes with the
// history issue. Until then it shows the currency it was opened for and closes.
Rectangle {
    id: root

    required property Item host
    required property var currency // the row's currency map (currencyRow)
    required property string coin
    required property string type
    required property string network

    objectName: "currencyDetailsDialog"
    anchors.centerIn: parent
    width: 450
    height: layout.implicitHeight + 2 * Scaled.h(24)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: currency.name

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Scaled.h(24)
        spacing: Scaled.h(16)

        CoinPicture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            currency: root.currency
        }
        DefaultText {
            objectName: "currencyDetailsArguments"
            Layout.fillWidth: true
            content: root.currency.name + " " + JSON.stringify({ coin: root.coin, type: root.type, network: root.network })
            capitalise: false
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
        }
        SecondaryButton {
            objectName: "currencyDetailsClose"
            Layout.alignment: Qt.AlignHCenter
            size: ButtonSize.Medium
            text: I18n.t("Cancel")
            onClicked: root.host.close(root)
        }
    }
}
