import QtQuick
import QtQuick.Layouts
import Velorapay

// Shown over whatever page was open when the machine lost its last usable link; a successful
// "Try Again" closes it and that page shows again.
AppBackground {
    id: root

    objectName: "internetConnectionPage"

    InternetConnectionController {
        id: controller
    }

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Scaled.h(24)

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Scaled.w(520)
            Layout.preferredHeight: Scaled.w(520) * implicitHeight / Math.max(1, implicitWidth)
            source: "qrc:/assets/images/white_logo.png"
            fillMode: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: "Velorapay"
        }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Scaled.w(544)
            // Never shorter than what it holds, so that a small window does not cut the button.
            Layout.preferredHeight: Math.max(Responsive.isDesktop ? root.height * 0.54 : Scaled.h(450),
                                             card.implicitHeight + 2 * card.anchors.margins)
            radius: Scaled.r(16)
            color: MyColors.white

            ColumnLayout {
                id: card
                anchors.fill: parent
                anchors.margins: Scaled.r(24)
                spacing: Scaled.h(12)

                DefaultText {
                    Layout.fillWidth: true
                    content: I18n.t("No Internet Connection")
                    style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                DefaultText {
                    Layout.fillWidth: true
                    content: I18n.t("Please check your connection and try again.")
                    style: AppStyles.paragraph01
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Item {
                    Layout.fillHeight: true
                }
                Image {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Scaled.r(150)
                    Layout.preferredHeight: Scaled.r(150)
                    source: "qrc:/assets/images/no-wifi-shape.png"
                    fillMode: Image.PreserveAspectFit
                    Accessible.ignored: true
                }
                Item {
                    Layout.fillHeight: true
                }
                PrimaryButton {
                    objectName: "tryAgainButton"
                    Layout.fillWidth: true
                    size: ButtonSize.Large
                    text: I18n.t("Try Again")
                    onClicked: controller.tryAgain()
                }
            }
        }

        OutlineButton {
            objectName: "officialWebsiteButton"
            Layout.alignment: Qt.AlignHCenter
            // Wide enough for its label in every language.
            Layout.preferredWidth: Math.max(Scaled.w(I18n.locale === "ru_RU" ? 380 : 270),
                                            contentItem.implicitWidth + 2 * Scaled.w(16))
            text: I18n.t("Back to Official Website")
            onClicked: controller.openWebsite()
        }
    }
}
