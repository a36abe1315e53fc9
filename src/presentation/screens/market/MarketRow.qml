import QtQuick
import QtQuick.Layouts
import Velorapay

// One coin of the market list: its number, picture, symbol and market capitalisation, price,
// and 24-hour change with a red arrow down for a fall or a green one up otherwise. Choosing it
// shows the coin's details.
Item {
    id: row

    required property MarketViewModel viewModel
    required property int index
    required property string coinId
    required property int number
    required property string name
    required property string symbol
    required property var picture
    required property string marketCap
    required property string price
    required property string change
    required property bool falling
    readonly property color changeColour: falling ? MyColors.errorRed600 : MyColors.successGreen700

    function choose() {
        viewModel.chooseCoin(coinId);
    }

    objectName: "marketRow:" + coinId
    implicitHeight: Scaled.h(76)
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: [number, name, symbol, marketCap, price, change].join(", ")
    Accessible.onPressAction: choose()
    Keys.onReturnPressed: choose()
    Keys.onSpacePressed: choose()

    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? MyColors.alternativeViolet50 : "transparent"
        border.color: row.activeFocus ? MyColors.alternativeViolet600 : "transparent"
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: MyColors.neutralGrey200
    }

    MarketColumns {
        anchors.fill: parent

        number: DefaultText {
            anchors.verticalCenter: parent.verticalCenter
            content: row.number
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey600)
        }
        asset: Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            CoinPicture {
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                currency: row.picture
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                DefaultText {
                    content: row.symbol
                    capitalise: false
                    style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
                }
                DefaultText {
                    content: row.marketCap
                    capitalise: false
                    style: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
                }
            }
        }
        price: DefaultText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            content: row.price
            capitalise: false
            elide: Text.ElideRight
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey900)
        }
        change: Column {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            spacing: 2
            Image {
                anchors.right: parent.right
                source: row.falling ? "qrc:/assets/images/red_vector.png" : "qrc:/assets/images/green-vector.png"
                width: 12
                height: 12
                Accessible.ignored: true
            }
            DefaultText {
                anchors.right: parent.right
                content: row.change
                capitalise: false
                style: AppStyles.paragraph03SemiBold.withColor(row.changeColour)
            }
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: row.choose()
    }
}
