import QtQuick
import QtQuick.Layouts
import Velorapay

// The profile the header's avatar opens: the user's initial, the kind of account and the
// username, with "Change" leading to the username form in its update mode.
Rectangle {
    id: root

    required property Item host
    readonly property SettingsViewModel viewModel: state.viewModel
    readonly property real cardWidth: Responsive.isDesktop ? 544 : 450

    objectName: "personalInformationDialog"
    anchors.centerIn: parent
    width: Math.min(parent.width - 2 * Scaled.w(24), cardWidth)
    height: layout.implicitHeight + 2 * Scaled.h(16)
    radius: 32
    color: MyColors.white
    Accessible.role: Accessible.Dialog
    Accessible.name: I18n.t("Personal Information")
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    SettingsPageState {
        id: state
    }
    // The profile gives way to the username form, which opens with the same width.
    function changeUsername() {
        const host = root.host;
        const width = root.cardWidth;
        host.close(root);
        host.open(usernameDialog, { cardWidth: width });
    }
    Component {
        id: usernameDialog
        UsernameUpdate {}
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: Scaled.h(16)
        spacing: 0

        DefaultText {
            Layout.fillWidth: true
            content: I18n.t("Personal Information")
            style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
            Accessible.role: Accessible.Heading
        }
        Rectangle {
            objectName: "profileBadge"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Scaled.h(24)
            implicitWidth: 80
            implicitHeight: 80
            radius: 40
            color: MyColors.alternativeViolet600
            Accessible.ignored: true
            DefaultText {
                anchors.centerIn: parent
                content: root.viewModel ? root.viewModel.avatarLetter : ""
                capitalise: false
                style: AppStyles.heading01SemiBold.withColor(MyColors.onAccent)
            }
        }
        DefaultText {
            Layout.fillWidth: true
            Layout.topMargin: Scaled.h(8)
            horizontalAlignment: Text.AlignHCenter
            content: I18n.t("Individual Account")
            style: AppStyles.paragraph03.withColor(MyColors.neutralGrey700)
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Scaled.h(24)
            implicitHeight: 1
            color: MyColors.neutralGrey300
        }
        LabeledInputField {
            objectName: "profileUsername"
            Layout.fillWidth: true
            Layout.topMargin: Scaled.h(16)
            label: I18n.t("Username")
            hint: I18n.t("Set a username")
            readOnly: true
            textStyle: AppStyles.paragraph02.withColor(MyColors.neutralGrey600)
            text: root.viewModel ? root.viewModel.profileUsername : ""
            suffix: Component {
                Item {
                    implicitWidth: change.implicitWidth + Scaled.w(24)
                    implicitHeight: change.implicitHeight
                    TextLink {
                        id: change
                        objectName: "profileChangeUsername"
                        anchors.centerIn: parent
                        text: I18n.t("Change")
                        style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey700)
                        onClicked: root.changeUsername()
                    }
                }
            }
        }
        SecondaryButton {
            objectName: "personalInformationClose"
            Layout.fillWidth: true
            Layout.topMargin: Scaled.h(16)
            size: ButtonSize.Large
            text: I18n.t("Cancel")
            onClicked: root.host.close(root)
        }
    }
}
