import QtQuick
import Velorapay

// A currency's picture (45 × 45 unless sized), with its network's badge for a token; the
// coin's initial stands in while the picture loads or when it cannot be had. `currency` is a
// currency row map (currencyRow: icon, coin, isToken, badge).
Item {
    id: root

    required property var currency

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
            style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey500)
        }
    }
    Image {
        id: picture
        objectName: "coinIcon:" + root.currency.coin
        anchors.fill: parent
        source: root.currency.icon
        sourceSize: Qt.size(2 * width, 2 * height)
        asynchronous: true
        Accessible.ignored: true
    }
    Image {
        visible: root.currency.isToken
        source: root.currency.badge
        width: 18
        height: 18
        sourceSize: Qt.size(36, 36)
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        asynchronous: true
        Accessible.ignored: true
    }
}
