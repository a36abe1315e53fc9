import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// A currency's details, opened from its row of the home table (or the send form's currency
// card): its balance, Send and Receive, and its transactions under a heading for each local
// day. Refreshed by its button, F5, Ctrl+R or a pull past the top of the rows; a row opens
// the transaction's details. A currency the wallet no longer lists closes it at once.
Rectangle {
    id: root

    required property Item host
    required property var currency // the row's currency map (currencyRow)
    required property string coin
    required property string type
    required property string network
    readonly property var c: details.currency

    objectName: "currencyDetailsDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), 450)
    height: Math.min(parent.height - 2 * Scaled.h(24), Responsive.isDesktop ? 650 : 550)
    radius: 16
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: currency.name
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    CurrencyDetailsViewModel {
        id: details
    }
    Component.onCompleted: {
        if (!details.open(root.coin, root.type, root.network))
            Qt.callLater(root.host.close, root);
    }
    Shortcut {
        sequences: AppShortcuts.refresh
        onActivated: details.getCurrencyTransaction()
    }

    function openSend(purpose) {
        const host = root.host;
        const c = root.c;
        host.close(root);
        host.openFile(Qt.resolvedUrl("../send/Send.qml"), {
            coin: c.coin,
            type: c.type,
            network: c.network,
            transactionType: purpose
        });
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            SecondaryButton {
                objectName: "currencyDetailsRefresh"
                size: ButtonSize.Small
                text: I18n.t("Refresh")
                enabled: !details.loading
                onClicked: details.getCurrencyTransaction()
            }
            Item {
                Layout.fillWidth: true
            }
            CloseButton {
                objectName: "currencyDetailsClose"
                onClicked: root.host.close(root)
            }
        }
        Row {
            visible: details.found && root.c.isToken
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            NetworkTag {
                network: root.c.network || ""
            }
            NetworkTag {
                network: root.c.standard || ""
            }
        }
        CoinPicture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            currency: details.found ? root.c : root.currency
        }
        DefaultText {
            Layout.alignment: Qt.AlignHCenter
            content: details.found ? root.c.name : root.currency.name
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey700)
        }
        Row {
            objectName: "currencyDetailsBalance"
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: balance.spokenText + " " + unit.text
            Amount {
                id: balance
                amount: root.c.balance || ""
                style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
                Accessible.ignored: true
            }
            DefaultText {
                id: unit
                anchors.baseline: balance.baseline
                content: root.c.unit || ""
                capitalise: false
                style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey600)
                Accessible.ignored: true
            }
        }
        Amount {
            Layout.alignment: Qt.AlignHCenter
            amount: root.c.dollars || ""
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey600)
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            Repeater {
                model: [
                    { picture: "assets/images/withdraw-icon.png", title: "Send", purpose: "send" },
                    { picture: "assets/images/deposit-icon.png", title: "Receive", purpose: "receive" }
                ]
                AbstractButton {
                    id: action
                    required property var modelData
                    objectName: "currencyAction:" + modelData.purpose
                    Layout.fillWidth: true
                    implicitHeight: 100
                    enabled: details.found
                    text: I18n.t(modelData.title)
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: root.openSend(modelData.purpose)
                    onClicked: root.openSend(modelData.purpose)
                    background: Rectangle {
                        radius: 12
                        color: action.hovered ? MyColors.alternativeViolet50 : MyColors.white
                        border.width: action.activeFocus ? 2 : 1
                        border.color: action.activeFocus ? MyColors.alternativeViolet600 : MyColors.neutralGrey200
                    }
                    contentItem: Column {
                        spacing: 6
                        topPadding: 10
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 55
                            height: 55
                            radius: 28
                            color: MyColors.alternativeViolet50
                            Image {
                                anchors.centerIn: parent
                                width: 28
                                height: 28
                                source: "qrc:/" + action.modelData.picture
                                sourceSize: Qt.size(56, 56)
                            }
                        }
                        DefaultText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            content: action.text
                            style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey900)
                        }
                    }
                }
            }
        }
        DefaultText {
            objectName: "currencyDetailsLoadFailed"
            // Only while the page itself shows (see the history page's).
            visible: root.visible && details.loadFailed
            Layout.fillWidth: true
            content: I18n.t("The history could not be loaded. What you see may be out of date.")
            wrapMode: Text.WordWrap
            style: AppStyles.paragraph03SemiBold.withColor(MyColors.errorRed500)
            Accessible.role: Accessible.AlertMessage
        }
        ColumnLayout {
            objectName: "currencyDetailsEmpty"
            visible: details.loaded && details.model.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 144
                Layout.preferredHeight: 120
                source: "qrc:/assets/images/no-transactions-image.png"
                sourceSize: Qt.size(288, 240)
                Accessible.ignored: true
            }
            DefaultText {
                Layout.alignment: Qt.AlignHCenter
                content: I18n.t("You don’t have any transactions yet.")
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey700)
            }
            Item {
                Layout.fillHeight: true
            }
        }
        ListView {
            id: days
            objectName: "currencyDetailsRows"
            visible: details.model.count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: details.model
            reuseItems: true
            boundsBehavior: Flickable.DragOverBounds
            onDragEnded: if (contentY < -Scaled.h(80)) details.getCurrencyTransaction()
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: I18n.t("Transactions")
            section.property: "dayTitle"
            section.delegate: Column {
                required property string section
                width: days.width
                topPadding: 12
                spacing: 6
                DefaultText {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft // mirrored with the layout
                    content: parent.section
                    capitalise: false
                    style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey600)
                    Accessible.role: Accessible.Heading
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: MyColors.neutralGrey200
                }
            }
            delegate: CurrencyDayRow {
                width: days.width
                onChosen: {
                    const host = root.host;
                    const shown = details.detailsOf(index);
                    host.openFile(Qt.resolvedUrl("../transactions/TransactionDetails.qml"), { details: shown });
                }
            }
        }
    }
}
