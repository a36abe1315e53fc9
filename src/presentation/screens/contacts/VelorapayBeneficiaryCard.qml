import QtQuick
import QtQuick.Layouts
import Velorapay

// One row of a contact list: the avatar (with the currency's badge for an outside address),
// the name with the service's small mark for another user, and the username or address under
// it. Highlighted under the pointer and when it is the list's current row.
Rectangle {
    id: root

    required property int index
    required property string name
    required property string initials
    required property string picture
    required property string subtitle
    required property bool isInternal
    required property string currencyImage
    property bool current: false
    property bool last: false

    signal activated(int index)

    objectName: "contactRow:" + name
    implicitHeight: 72
    color: hover.hovered || current ? MyColors.alternativeViolet50 : MyColors.white
    Accessible.role: Accessible.ListItem
    Accessible.name: name + ", " + subtitle
    Accessible.onPressAction: root.activated(root.index)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        ContactAvatar {
            initials: root.initials
            picture: root.picture
            badge: root.isInternal ? "" : root.currencyImage
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            // The name takes what its text needs, less (cut with an ellipsis) on a narrow row,
            // and the service's mark follows it.
            Item {
                Layout.fillWidth: true
                implicitHeight: nameText.implicitHeight
                DefaultText {
                    id: nameText
                    objectName: "contactName"
                    anchors.left: parent.left
                    width: Math.min(implicitWidth, parent.width - (mark.visible ? mark.width + 6 : 0))
                    content: root.name
                    capitalise: false
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
                }
                Image {
                    id: mark
                    visible: root.isInternal
                    source: "qrc:/assets/images/logo-icon.png"
                    anchors.left: nameText.right
                    anchors.leftMargin: 6
                    anchors.verticalCenter: nameText.verticalCenter
                    width: 18
                    height: 18
                    sourceSize: Qt.size(36, 36)
                }
            }
            DefaultText {
                objectName: "contactSubtitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft // set, so that it follows the mirrored layout
                visible: root.subtitle !== ""
                content: root.subtitle
                capitalise: false
                elide: Text.ElideMiddle
                maximumLineCount: 1
                style: (root.isInternal ? AppStyles.paragraph03 : AppStyles.paragraph03.monospaced()).withColor(MyColors.neutralGrey600)
            }
        }
    }
    Rectangle {
        visible: !root.last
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
        onTapped: root.activated(root.index)
    }
}
