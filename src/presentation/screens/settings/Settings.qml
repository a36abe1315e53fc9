import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The dashboard's "Settings" page: notifications, preferences, appearance, auto-lock, legal,
// privacy and security, then logging out and closing the account. Every group opens its
// dialogs on the dashboard's dialog host.
ColumnLayout {
    id: root

    required property Item frame
    required property string walletType

    readonly property SettingsViewModel viewModel: state.viewModel

    objectName: "settingsPage"
    spacing: 0

    SettingsPageState {
        id: state
    }
    function openDialog(file) {
        root.frame.dialogs.openFile(Qt.resolvedUrl(file), { viewModel: root.viewModel });
    }

    MainHeaderBar {
        Layout.fillWidth: true
        frame: root.frame
        title: "Settings"
        hideSearch: true
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        color: MyColors.neutralGrey50

        Flickable {
            id: flick
            objectName: "settingsScroll"
            anchors.fill: parent

            // Keyboard and screen-reader focus brings its control into view.
            function reveal(target) {
                if (!target || !column.contains(target.mapToItem(column, 0, 0)))
                    return;
                const top = target.mapToItem(column, 0, 0).y + column.y;
                if (top < contentY || top + target.height > contentY + height)
                    contentY = Math.max(0, Math.min(contentHeight - height, top - height / 3));
            }
            Connections {
                target: root.Window.window
                function onActiveFocusItemChanged() {
                    flick.reveal(root.Window.window.activeFocusItem);
                }
            }
            contentHeight: column.implicitHeight + 2 * Scaled.h(24)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                readonly property real side: Responsive.isDesktop ? Scaled.h(152) : Responsive.isTablet ? Scaled.h(40) : Scaled.h(30)
                x: side
                y: Scaled.h(24)
                width: flick.width - 2 * side
                spacing: Scaled.h(8)

                DefaultText {
                    content: I18n.t("General")
                    style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
                    Accessible.role: Accessible.Heading
                }
                DefaultText {
                    Layout.fillWidth: true
                    content: I18n.t("Customize your app experience and view important information, such as notification, preferences, legal and about.")
                    style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
                    wrapMode: Text.WordWrap
                }
                NotificationsSettingsWidget {
                    Layout.fillWidth: true
                }
                SettingsCard {
                    objectName: "preferencesCard"
                    Layout.fillWidth: true
                    title: "Preferences"
                    description: "Choose preferred currency and preferred language."
                    pressable: false

                    PreferenceRow {
                        objectName: "preferredLanguageRow"
                        Layout.fillWidth: true
                        Layout.topMargin: Scaled.h(16)
                        title: "Preferred Language"
                        value: root.viewModel?.languageName ?? ""
                        onClicked: root.openDialog("Language.qml")
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.topMargin: Scaled.h(8)
                        Layout.bottomMargin: Scaled.h(8)
                        implicitHeight: 1
                        color: MyColors.neutralGrey200
                    }
                    PreferenceRow {
                        objectName: "preferredCurrencyRow"
                        Layout.fillWidth: true
                        title: "Preferred Currency"
                        value: "USD"
                        onClicked: root.openDialog("PreferredCurrency.qml")
                    }
                }
                AppearanceCard {
                    Layout.fillWidth: true
                }
                AutoLockCard {
                    Layout.fillWidth: true
                }
                SettingsCard {
                    objectName: "legalCard"
                    Layout.fillWidth: true
                    title: "Legal"
                    description: "Review the terms of service, privacy policy, and other legal information related to your app usage."
                    onClicked: root.openDialog("Legal.qml")
                }
                PrivacySecurityGroup {
                    Layout.fillWidth: true
                    Layout.topMargin: Scaled.h(16)
                    dialogs: root.frame.dialogs
                }
                TextLink {
                    objectName: "logOut"
                    Layout.topMargin: Scaled.h(24)
                    text: I18n.t("Log Out")
                    style: AppStyles.subheadingSemiBold.withColor(MyColors.neutralGrey900)
                    enabled: !(root.viewModel?.working ?? true)
                    onClicked: root.viewModel.logout(root.walletType)
                }
                TextLink {
                    objectName: "closeAccount"
                    Layout.topMargin: Scaled.h(24)
                    text: I18n.t("Close Account")
                    style: AppStyles.subheadingSemiBold.withColor(MyColors.errorRed500)
                    onClicked: root.openDialog("CloseAccount.qml")
                }
            }
        }
    }
}
