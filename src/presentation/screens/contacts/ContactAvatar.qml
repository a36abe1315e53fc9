import QtQuick
import Velorapay

// A contact's picture: its own picture asset, else a violet disc with its initials in white;
// an external contact's currency picture sits as a small badge at its lower corner.
Item {
    id: root

    property string initials
    property string picture // a picture asset of the client; "" for the initials
    property string badge   // the currency's picture; "" for none
    property real size: 44

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: MyColors.alternativeViolet600
        visible: root.picture === "" || own.status !== Image.Ready
        DefaultText {
            anchors.centerIn: parent
            content: root.initials
            capitalise: false
            style: AppStyles.paragraph02SemiBold.withColor(MyColors.onAccent)
        }
    }
    Image {
        id: own
        anchors.fill: parent
        visible: root.picture !== ""
        source: root.picture
        sourceSize: Qt.size(2 * width, 2 * height)
        asynchronous: true
    }
    Image {
        objectName: "contactBadge"
        visible: root.badge !== ""
        source: root.badge
        width: root.size * 0.42
        height: width
        sourceSize: Qt.size(2 * width, 2 * height)
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        asynchronous: true
    }
}
