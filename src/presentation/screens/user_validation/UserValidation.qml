import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The passcode unlock: a returning user types the six digits; "Log Out" is always offered.
AppBackground {
    id: root

    readonly property UserValidationViewModel viewModel: state.viewModel
    readonly property real edgeGap: Responsive.isDesktop ? Scaled.h(50) : Scaled.h(30)

    objectName: "userValidationPage"
    // The passcode field has the keyboard as soon as the page is on show.
    StackView.onActivated: dots.focusField()

    UserValidationPageState {
        id: state
    }
    InternetConnectionController {
        id: website
    }
    Connections {
        target: root.viewModel
        function onShake() {
            dots.shake();
        }
        function onFocusRequested() {
            dots.focusField();
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: root.edgeGap
        anchors.bottomMargin: root.edgeGap
        spacing: 0

        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Scaled.w(520)
            Layout.preferredHeight: Scaled.w(520) * implicitHeight / Math.max(1, implicitWidth)
            source: "qrc:/assets/images/white_logo.png"
            fillMode: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: "Velorapay"
        }
        Item {
            Layout.fillHeight: true
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            Layout.preferredWidth: Scaled.w(544)
            Layout.preferredHeight: Math.max(Responsive.isDesktop ? root.height * 0.54 : Scaled.h(400),
                                             card.implicitHeight + 48)
            radius: Scaled.r(16)
            color: MyColors.white

            ColumnLayout {
                id: card
                anchors.fill: parent
                anchors.margins: 24
                spacing: Scaled.h(12)

                DefaultText {
                    objectName: "unlockGreeting"
                    Layout.fillWidth: true
                    content: I18n.t("Welcome back") + "\n " + (root.viewModel ? root.viewModel.greetingName : "")
                    capitalise: false
                    style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
                    horizontalAlignment: Text.AlignHCenter
                }
                DefaultText {
                    Layout.fillWidth: true
                    content: I18n.t("Enter your passcode to log in")
                    style: AppStyles.paragraph01
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                }
                Item {
                    Layout.fillHeight: true
                }
                PasscodeDots {
                    id: dots
                    objectName: "unlockPasscode"
                    Layout.alignment: Qt.AlignHCenter
                    text: root.viewModel ? root.viewModel.passcode : ""
                    hasError: root.viewModel ? root.viewModel.hasError : false
                    onEdited: text => root.viewModel.edit(text)
                    onTapped: root.viewModel.tapped()
                }
                DefaultText {
                    objectName: "incorrectPasscode"
                    Layout.alignment: Qt.AlignHCenter
                    content: I18n.t("Incorrect passcode")
                    style: AppStyles.paragraph03.withColor(MyColors.errorRed500)
                    opacity: root.viewModel && root.viewModel.hasError ? 1 : 0
                }
                Item {
                    Layout.fillHeight: true
                }
                SecondaryButton {
                    objectName: "unlockLogOut"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Scaled.w(300)
                    size: ButtonSize.Large
                    text: I18n.t("Log Out")
                    onClicked: root.viewModel.logout()
                }
            }
        }
        Item {
            Layout.fillHeight: true
        }
        OutlineButton {
            objectName: "officialWebsiteButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.max(Scaled.w(I18n.locale === "ru_RU" ? 380 : 270),
                                            contentItem.implicitWidth + 2 * Scaled.w(16))
            text: I18n.t("Back to Official Website")
            onClicked: website.openWebsite()
        }
    }
}
