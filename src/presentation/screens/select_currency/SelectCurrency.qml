import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The currency picker: the session's currencies with a search; a row closes the picker and
// opens the send dialog for that currency. Opened through a DialogHost.
Rectangle {
    id: root

    required property Item host
    // The purpose, by the names of TransactionTypeEnum: "send", "receive",
    // "internalcontacts" or "externalcontacts" (QML enumerators cannot start in lower case).
    required property string transactionType
    // A contact's username and name, when the picker was opened to send to a contact.
    property string recipient
    property string contactName

    objectName: "selectCurrencyDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 560)
    height: Math.min(parent.height - 2 * Scaled.h(24), 680)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Select Currency")

    // The picker goes once the click that chose has been delivered: closing it during the
    // click would hand the rest of the click to the page beneath (a home row would open).
    function choose(row) {
        Qt.callLater(swapForSend, row);
    }
    function swapForSend(row) {
        const host = root.host;
        const purpose = root.transactionType === "send" || root.transactionType === "internalcontacts"
                      ? root.transactionType : "receive";
        host.close(root);
        host.openFile(Qt.resolvedUrl("../send/Send.qml"), {
            coin: row.coin,
            type: row.type,
            network: row.network,
            transactionType: purpose,
            recipient: root.recipient,
            contactName: root.contactName
        });
    }

    CurrencySelectViewModel {
        id: picker
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Scaled.h(24)
        spacing: Scaled.h(16)

        DefaultText {
            content: I18n.t("Select Currency")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        SearchField {
            objectName: "currencySearch"
            Layout.fillWidth: true
            placeholderText: I18n.t("Search currency")
            focus: true
            onTextEdited: picker.search(text)
        }
        ListView {
            id: rows
            objectName: "pickerRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: picker.rows
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: I18n.t("Select Currency")

            delegate: Item {
                id: row
                required property var modelData
                objectName: "pickerRow:" + modelData.coin
                width: rows.width
                height: Scaled.h(72)
                activeFocusOnTab: true
                Accessible.role: Accessible.ListItem
                Accessible.name: [modelData.name, modelData.coin, balanceText.spokenText].join(", ")
                Accessible.onPressAction: root.choose(modelData)
                Keys.onReturnPressed: root.choose(modelData)
                Keys.onSpacePressed: root.choose(modelData)

                Rectangle {
                    anchors.fill: parent
                    color: hover.hovered || row.activeFocus ? MyColors.alternativeViolet50 : "transparent"
                }
                CoinPicture {
                    id: picture
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    currency: row.modelData
                }
                CurrencyTitle {
                    anchors.left: picture.right
                    anchors.leftMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    currency: row.modelData
                }
                Column {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    Amount {
                        id: balanceText
                        anchors.right: parent.right
                        amount: row.modelData.balance
                        style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
                    }
                    Amount {
                        anchors.right: parent.right
                        amount: row.modelData.value
                        style: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: MyColors.neutralGrey200
                }
                HoverHandler {
                    id: hover
                    cursorShape: Qt.PointingHandCursor
                }
                TapHandler {
                    onTapped: root.choose(row.modelData)
                }
            }
        }
        SecondaryButton {
            objectName: "pickerCancel"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Scaled.w(200)
            size: ButtonSize.Medium
            text: I18n.t("Cancel")
            onClicked: root.host.close(root)
        }
    }
}
