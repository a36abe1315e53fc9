import QtQuick
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Velorapay

// One article: its picture with rounded corners (nothing in its place when it cannot be
// loaded), the title and, at the bottom, its age in light grey. Choosing it opens the article
// in the browser.
Item {
    id: card

    required property NewsViewModel viewModel
    required property int index
    required property string title
    required property string image
    required property string url
    required property string age

    function open() {
        viewModel.openArticle(url);
    }

    objectName: "newsCard:" + index
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: title + ", " + age
    Accessible.onPressAction: open()
    Keys.onReturnPressed: open()
    Keys.onSpacePressed: open()

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 12
        color: hover.hovered ? MyColors.alternativeViolet50 : "transparent"
        border.color: card.activeFocus ? MyColors.alternativeViolet600 : "transparent"
    }

    RowLayout {
        anchors.fill: parent
        spacing: Scaled.w(16)

        Item {
            visible: picture.status === Image.Ready
            Layout.fillHeight: true
            // A fixed 16:9 frame, whatever the length of the title beside it.
            // (From the card's height, which the grid sets: the layout's own would loop.)
            Layout.preferredWidth: card.height * 16 / 9
            Layout.minimumWidth: card.height * 16 / 9
            Layout.maximumWidth: card.height * 16 / 9

            Image {
                id: picture
                objectName: "newsPicture"
                anchors.fill: parent
                source: card.image
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                // Drawn through the rounding mask, which needs shaders; the software scene graph
                // (headless runs) shows it square.
                visible: card.GraphicsInfo.api === GraphicsInfo.Software
            }
            Rectangle {
                id: mask
                anchors.fill: parent
                radius: 10
                visible: false
            }
            OpacityMask {
                visible: !picture.visible
                anchors.fill: parent
                source: picture
                maskSource: mask
            }
        }
        ColumnLayout {
            Layout.fillHeight: true
            Layout.preferredWidth: 265
            Layout.minimumWidth: 0
            Layout.fillWidth: true
            spacing: 4

            DefaultText {
                objectName: "newsTitle"
                Layout.fillWidth: true
                Layout.fillHeight: true
                content: card.title
                capitalise: false
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
            }
            DefaultText {
                objectName: "newsAge"
                content: card.age
                capitalise: false
                style: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
            }
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: card.open()
    }
}
