import QtQuick
import Velorapay

// One entry of the side menu: its icon and its translated title, highlighted while its page
// is on show. Clicked, Enter or Space, or a screen reader's press chooses it.
Rectangle {
    id: root

    property string icon
    property string title
    property bool highlighted: false

    signal chosen

    objectName: "menuEntry:" + title
    implicitHeight: Math.max(label.implicitHeight, 25) + Scaled.h(24)
    radius: 16
    color: highlighted ? "#25150E0E" : (hover.hovered || activeFocus ? "#12FFFFFF" : "transparent")
    activeFocusOnTab: true
    Accessible.role: Accessible.MenuItem
    Accessible.name: I18n.t(title)
    Accessible.checkable: true
    Accessible.checked: highlighted
    Accessible.onPressAction: root.chosen()
    Keys.onReturnPressed: root.chosen()
    Keys.onEnterPressed: root.chosen()
    Keys.onSpacePressed: root.chosen()

    Image {
        id: picture
        source: root.icon
        height: 25
        width: 25
        x: LayoutMirroring.enabled ? parent.width - width - 16 : 16
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
    }
    DefaultText {
        id: label
        content: I18n.t(root.title)
        capitalise: false
        style: AppStyles.paragraph01SemiBold.withColor(MyColors.onPicture)
        x: LayoutMirroring.enabled ? picture.x - 30 - width : picture.x + picture.width + 30
        anchors.verticalCenter: parent.verticalCenter
    }
    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.chosen()
    }
}
