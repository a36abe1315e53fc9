import QtQuick
import Velorapay

// A currency's picture (45 × 45 unless sized), with its network's badge for a token; the
// coin's initial stands in while the picture loads or when it cannot be had. `currency` is a
// currency row map (currencyRow: icon, coin, isToken, badge).
//
// Every coin picture, badge or not, whatever its size, is decoded at one size, so that an
// address is fetched and held once. A badge is another coin's picture: with a size of its
// own, the window would fetch the same address twice at once, and the picture loader then
// now and then leaves one of the two loading for good.
Item {
    id: root

    required property var currency
    // Twice the largest place a coin picture is drawn (60 px, in a currency's details).
    readonly property size decodedSize: Qt.size(120, 120)

    implicitWidth: 45
    implicitHeight: 45

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: MyColors.neutralGrey100
        visible: picture.status !== Image.Ready
        DefaultText {
            anchors.centerIn: parent
            content: root.currency.coin.charAt(0)
            capitalise: false
            style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey600)
        }
    }
    Image {
        id: picture
        objectName: "coinIcon:" + root.currency.coin
        anchors.fill: parent
        source: root.currency.icon
        sourceSize: root.decodedSize
        mipmap: true // drawn well below its decoded size
        asynchronous: true
        Accessible.ignored: true
    }
    Image {
        visible: root.currency.isToken
        source: root.currency.badge
        width: 18
        height: 18
        sourceSize: root.decodedSize
        mipmap: true
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        asynchronous: true
        Accessible.ignored: true
    }
}
