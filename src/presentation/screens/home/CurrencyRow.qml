import QtQuick
import QtQuick.Layouts
import Velorapay

// One currency of the table: its icon (with the network's badge for a token), name and
// code; price; balance and its dollar value; share of the total. Highlighted while selected
// or under the pointer; the last row rounds the card's lower corners.
Item {
    id: row

    required property var modelData
    required property int index
    required property HomeViewModel viewModel
    required property Item dialogs
    readonly property bool last: ListView.view !== null && index === ListView.view.count - 1

    readonly property bool highlighted: viewModel !== null && (viewModel.selectedCoin === modelData.coin
                                                               || viewModel.hoveredCoin === modelData.coin)
    readonly property color fill: highlighted ? MyColors.alternativeViolet50 : MyColors.white

    objectName: "currencyRow:" + modelData.coin
    implicitHeight: Scaled.h(80)
    activeFocusOnTab: true
    Accessible.role: Accessible.Row
    // The amounts as their cells' Amount controls speak them (hidden or not).
    Accessible.name: [modelData.name, modelData.coin, modelData.price]
        .concat(columns.balanceCell ? columns.balanceCell.spoken : [], columns.shareCell ? columns.shareCell.spoken : [])
        .join(", ")
    Accessible.onPressAction: row.choose()
    Keys.onReturnPressed: row.choose()
    Keys.onSpacePressed: row.choose()

    // The row becomes the selected currency and opens its details; closing them clears the
    // selection.
    function choose() {
        viewModel.select(modelData.coin);
        const home = viewModel;
        dialogs.openFile(Qt.resolvedUrl("../currency_details/CurrencyDetails.qml"), {
            currency: modelData,
            coin: modelData.coin,
            type: modelData.type,
            network: modelData.network
        }, () => home.select(""));
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 1
        radius: row.last ? 15 : 0
        color: row.fill
        border.color: row.activeFocus ? MyColors.alternativeViolet600 : "transparent"
    }
    Rectangle {
        visible: row.last
        width: parent.width - 2
        x: 1
        height: parent.height / 2
        color: row.fill
    }
    Rectangle {
        visible: !row.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: MyColors.neutralGrey200
    }

    CurrencyColumns {
        id: columns
        anchors.fill: parent

        asset: Item {
            CoinPicture {
                id: coinIcon
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                currency: row.modelData
            }
            CurrencyTitle {
                anchors.left: coinIcon.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                currency: row.modelData
            }
        }
        price: DefaultText {
            content: row.modelData.price
            capitalise: false
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey900)
            verticalAlignment: Text.AlignVCenter
        }
        balance: Item {
            readonly property var spoken: [balanceText.spokenText, valueText.spokenText]
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 2
                Amount {
                    id: balanceText
                    width: parent.width
                    amount: row.modelData.balance
                    style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
                    elide: Text.ElideRight
                }
                Amount {
                    id: valueText
                    width: parent.width
                    amount: row.modelData.value
                    style: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
                }
            }
        }
        share: Amount {
            readonly property var spoken: [spokenText]
            amount: row.modelData.share
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey900)
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: row.viewModel.hover(hovered ? row.modelData.coin : "")
    }
    TapHandler {
        onTapped: row.choose()
    }
}
