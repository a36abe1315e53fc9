import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// "Privacy & Security": the two-factor switch for sends, the passcode change and the password
// change. The changes run through dialogs on the dashboard's dialog host; both start with the
// current passcode, or, for an account that has none yet, with setting a first one.
ColumnLayout {
    id: root

    required property Item dialogs
    readonly property PrivacyViewModel privacy: state.privacy
    readonly property PasscodeViewModel passcode: state.passcode

    objectName: "privacySecurityGroup"
    spacing: 0

    Component.onCompleted: if (privacy) privacy.start()

    function toggleTwoFa(on) {
        const model = root.privacy;
        if (on || !model.offNeedsPasscode()) {
            model.enableDisable2FaAuth(on ? 1 : 0);
            return;
        }
        // Turning the guard off is itself guarded.
        dialogs.open(currentPasscode, {
            check: digits => model.checkPasscode(digits)
        }, accepted => {
            if (accepted === true)
                model.enableDisable2FaAuth(0);
        });
    }
    function changePasscode() {
        const model = root.passcode;
        if (!model.hasPasscode) {
            dialogs.open(passcodeUpdate, {});
            return;
        }
        dialogs.open(currentPasscode, {
            type: CurrentPasscode.ChangePasscode,
            check: digits => model.checkCurrent(digits)
        }, accepted => {
            if (accepted !== true) {
                model.forget();
                return;
            }
            dialogs.open(newPasscode, { viewModel: model }, chosen => {
                if (chosen !== true) {
                    model.forget();
                    return;
                }
                dialogs.open(confirmNewPasscode, { viewModel: model }, () => model.forget());
            });
        });
    }
    function changePassword() {
        const model = root.passcode;
        // Without a passcode the check could never pass: a first passcode is set, then the
        // password changed.
        if (!model.hasPasscode) {
            dialogs.open(passcodeUpdate, {}, created => {
                if (created === true)
                    dialogs.open(changePasswordDialog, {});
            });
            return;
        }
        dialogs.open(currentPasscode, {
            type: CurrentPasscode.ChangePassword,
            check: digits => model.checkCurrent(digits)
        }, accepted => {
            model.forget();
            if (accepted === true)
                dialogs.open(changePasswordDialog, {});
        });
    }

    PrivacySecurityState {
        id: state
    }
    Component {
        id: currentPasscode
        CurrentPasscode {}
    }
    Component {
        id: newPasscode
        NewPasscode {}
    }
    Component {
        id: confirmNewPasscode
        ConfirmNewPasscode {}
    }
    Component {
        id: passcodeUpdate
        PasscodeUpdate {}
    }
    Component {
        id: changePasswordDialog
        ChangePassword {}
    }

    // A white card with a title and a description; `pressable` ones open something.
    component PrivacyCard: AbstractButton {
        id: card

        property string title
        property string description
        property bool pressable: true
        property real descriptionMaximumWidth: Number.POSITIVE_INFINITY
        default property alias trailing: trailingSlot.data

        Layout.fillWidth: true
        implicitHeight: implicitContentHeight + topPadding + bottomPadding
        padding: 16
        hoverEnabled: pressable
        focusPolicy: pressable ? Qt.StrongFocus : Qt.NoFocus
        Accessible.role: pressable ? Accessible.Button : Accessible.Grouping
        Accessible.name: TextRules.shown(title, true)
        Accessible.description: description
        Accessible.onPressAction: if (pressable) card.clicked()

        background: Rectangle {
            color: MyColors.white
            radius: 16
            border.width: card.visualFocus ? 2 : 1
            border.color: card.visualFocus ? MyColors.alternativeViolet600 : MyColors.neutralGrey300
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: MyColors.neutralGrey900
                opacity: card.pressable ? (card.down ? 0.08 : (card.hovered ? 0.03 : 0)) : 0
            }
        }
        contentItem: RowLayout {
            spacing: 16
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                DefaultText {
                    Layout.fillWidth: true
                    content: card.title
                    style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey900)
                    wrapMode: Text.WordWrap
                }
                DefaultText {
                    Layout.fillWidth: true
                    Layout.maximumWidth: card.descriptionMaximumWidth
                    content: card.description
                    style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
                    wrapMode: Text.WordWrap
                }
            }
            Item {
                id: trailingSlot
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
            }
        }
    }

    DefaultText {
        Layout.fillWidth: true
        content: I18n.t("Privacy & Security")
        style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
        Accessible.role: Accessible.Heading
    }
    PrivacyCard {
        objectName: "twoFaCard"
        Layout.topMargin: Scaled.h(24)
        title: I18n.t("2FA Withdrawals")
        description: I18n.t("Enable biometric or passcode authentication when withdrawing from your velorapay.")
        pressable: false
        descriptionMaximumWidth: Scaled.sw(0.5)

        AppSwitch {
            objectName: "twoFaSwitch"
            name: I18n.t("2FA Withdrawals")
            checked: root.privacy ? root.privacy.twoFaSwitch === "1" : false
            // One change at a time: the switch waits for the backend's answer.
            enabled: root.privacy ? !root.privacy.changing : false
            onToggled: on => root.toggleTwoFa(on)
        }
    }
    PrivacyCard {
        objectName: "changePasscodeCard"
        Layout.topMargin: Scaled.h(8)
        title: I18n.t("Change Passcode")
        description: I18n.t("Change the passcode used to log in to the app.")
        onClicked: root.changePasscode()
    }
    PrivacyCard {
        objectName: "changePasswordCard"
        Layout.topMargin: Scaled.h(8)
        title: I18n.t("Change Password")
        description: I18n.t("Change the password for your app account.")
        onClicked: root.changePassword()
    }
}
