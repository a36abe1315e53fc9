import QtQuick
import Velorapay

// One transaction of the history table: its category's badge and label, its coin's icon, the
// signed amount and the day. Pressing it (click, Enter, Space or a screen reader's press)
// opens its details.
Item {
    id: row

    required property int index
    required property string categoryImage
    required property string categoryText
    required property string coinIcon
    required property string badge
    required property string unit
    required property string amount
    required property bool isSend
    required property string date
    required property bool pending
    required property TransactionColumns columns
    property bool selected: false
    property bool last: false

    signal chosen

    objectName: "transactionRow:" + index
    implicitHeight: Scaled.h(72)
    activeFocusOnTab: true
    Accessible.role: Accessible.Row
    Accessible.name: [I18n.t(categoryText), unit, amountText.spokenText, date,
                      pending ? I18n.t("Pending") : ""].filter(part => part !== "").join(", ")
    Accessible.onPressAction: row.chosen()
    Keys.onReturnPressed: row.chosen()
    Keys.onSpacePressed: row.chosen()

    readonly property textStyle cellStyle: (selected ? AppStyles.paragraph02SemiBold : AppStyles.paragraph02).withColor(MyColors.neutralGrey900)

    // Only a chosen, hovered or focused row draws a ground of its own; the others show the
    // card's, which is the page's white, so that a software renderer fills their pixels once
    // a frame rather than twice.
    Rectangle {
        visible: row.selected || mouse.containsMouse || row.activeFocus
        anchors.fill: parent
        anchors.margins: 1
        color: row.selected ? MyColors.alternativeViolet50 : (mouse.containsMouse ? MyColors.neutralGrey100 : MyColors.white)
        border.color: row.activeFocus ? MyColors.alternativeViolet600 : "transparent"
    }
    Rectangle {
        visible: !row.last
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: MyColors.neutralGrey200
    }

    Row {
        x: row.columns.typeX
        width: 200
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Rectangle {
            width: 40
            height: 40
            radius: 20
            color: MyColors.alternativeViolet50
            Image {
                anchors.centerIn: parent
                width: 22
                height: 22
                source: "qrc:/" + row.categoryImage
                sourceSize: Qt.size(44, 44)
            }
        }
        DefaultText {
            anchors.verticalCenter: parent.verticalCenter
            content: I18n.t(row.categoryText)
            style: row.cellStyle
        }
    }
    CoinPicture {
        x: row.columns.assetX
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        currency: ({ icon: row.coinIcon, coin: row.unit, isToken: row.badge !== "", badge: row.badge })
    }
    Amount {
        id: amountText
        x: row.columns.amountX
        width: 200
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        amount: row.amount
        style: row.cellStyle.withColor(row.isSend ? MyColors.neutralGrey900 : MyColors.successGreen700)
    }
    DefaultText {
        x: row.columns.dateX
        width: 200
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight // mirrored with the layout
        content: row.date
        capitalise: false
        style: row.cellStyle
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            row.forceActiveFocus();
            row.chosen();
        }
    }
}
