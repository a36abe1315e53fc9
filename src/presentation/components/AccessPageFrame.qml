import QtQuick
import QtQuick.Layouts
import Velorapay

// The frame of the pages that get a user in: the logo, a white card holding the page (the
// children given), and "Back to Official Website" at the bottom. The free height is shared
// out above and below the card, `spaceAboveShare` of it above.
AppBackground {
    id: root

    default property alias cardContent: card.data
    // By default the card is 54 % of the window on a desktop and never shorter than
    // `cardContentHeight` plus its margins, so that a small window does not cut what it holds.
    property real cardContentHeight: 0
    property real cardHeight: Math.max(Responsive.isDesktop ? height * 0.54 : Scaled.h(400), cardContentHeight + 48)
    property real cardMargin: 24
    property real spaceAboveShare: 0.5

    readonly property real edgeGap: Responsive.isDesktop ? Scaled.h(50) : Scaled.h(30)
    readonly property real freeHeight: Math.max(0, height - 2 * edgeGap - logo.height - card.height - 2 * cardMargin - websiteButton.height)

    InternetConnectionController {
        id: website
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: root.edgeGap
        anchors.bottomMargin: root.edgeGap
        spacing: 0

        Image {
            id: logo
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Scaled.w(520)
            Layout.preferredHeight: Scaled.w(520) * implicitHeight / Math.max(1, implicitWidth)
            source: "qrc:/assets/images/white_logo.png"
            fillMode: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: "Velorapay"
        }
        Item {
            Layout.preferredHeight: root.freeHeight * root.spaceAboveShare
        }
        Rectangle {
            id: card
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: root.cardMargin
            Layout.bottomMargin: root.cardMargin
            Layout.preferredWidth: Scaled.w(544)
            Layout.preferredHeight: root.cardHeight
            radius: Scaled.r(16)
            color: MyColors.white
            clip: true
        }
        Item {
            Layout.preferredHeight: root.freeHeight * (1 - root.spaceAboveShare)
        }
        OutlineButton {
            id: websiteButton
            objectName: "officialWebsiteButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.max(Scaled.w(I18n.locale === "ru_RU" ? 380 : 270),
                                            contentItem.implicitWidth + 2 * Scaled.w(16))
            text: I18n.t("Back to Official Website")
            onClicked: website.openWebsite()
        }
    }
}
