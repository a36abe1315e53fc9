import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// A tappable white card with a title and a description; clicking anywhere emits clicked().
// In Arabic (ar_AE) the card takes the window's width, elsewhere the width of its content.
AbstractButton {
    id: root

    property string title
    property string description

    implicitWidth: I18n.locale === "ar_AE" ? Scaled.sw(1) : implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: 16
    topPadding: 16
    rightPadding: 20
    bottomPadding: 16
    hoverEnabled: true

    Accessible.role: Accessible.Button
    Accessible.name: TextRules.shown(title, true)
    Accessible.description: description
    Accessible.onPressAction: root.clicked()

    background: Rectangle {
        color: MyColors.white
        border.color: MyColors.neutralGrey400
        border.width: 1.2
        radius: 16

        // The ink response: a grey veil while pressed or hovered.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: MyColors.neutralGrey900
            opacity: root.down ? 0.1 : (root.hovered ? 0.04 : 0)

            Behavior on opacity  {
                NumberAnimation {
                    duration: 150
                }
            }
        }
    }

    contentItem: Item {
        implicitWidth: Math.max(titleText.implicitWidth, descriptionText.implicitWidth)
        implicitHeight: titleText.height + Scaled.h(8) + descriptionText.height

        DefaultText {
            id: titleText
            width: parent.width
            content: root.title
            style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
            wrapMode: Text.WordWrap
        }
        DefaultText {
            id: descriptionText
            y: titleText.height + Scaled.h(8)
            width: parent.width
            content: root.description
            style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
            wrapMode: Text.WordWrap
        }
    }
}
