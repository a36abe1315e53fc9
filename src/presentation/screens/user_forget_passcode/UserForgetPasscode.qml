import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// "Create Passcode": shown after signing in to an account that has no passcode yet.
AppBackground {
    id: root

    readonly property real edgeGap: Responsive.isDesktop ? Scaled.h(50) : Scaled.h(30)

    readonly property UpdateBiometricsViewModel viewModel: state.viewModel

    objectName: "userForgetPasscodePage"
    // The passcode field has the keyboard as soon as the page is on show.
    StackView.onActivated: dots.focusField()

    UserForgetPasscodePageState {
        id: state
    }

    InternetConnectionController {
        id: website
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
                                             form.implicitHeight + 48)
            radius: Scaled.r(16)
            color: MyColors.white

            ColumnLayout {
                id: form
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.topMargin: 24
                anchors.bottomMargin: 24
                spacing: Scaled.h(12)

                DefaultText {
                    Layout.fillWidth: true
                    content: I18n.t("Create Passcode")
                    style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
                }
                DefaultText {
                    Layout.fillWidth: true
                    content: I18n.t("Set up your passcode for quick and secure access to all app features.")
                    style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
                    wrapMode: Text.WordWrap
                }
                Item {
                    Layout.fillHeight: true
                }
                PasscodeDots {
                    id: dots
                    objectName: "createPasscode"
                    Layout.alignment: Qt.AlignHCenter
                    text: root.viewModel ? root.viewModel.passcode : ""
                    onEdited: text => root.viewModel.edit(text)
                }
                Item {
                    Layout.fillHeight: true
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
