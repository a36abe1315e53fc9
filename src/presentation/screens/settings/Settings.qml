import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The dashboard's "Settings" page: notifications, preferences, auto-lock, legal, privacy and
// security, then logging out and closing the account. Every group opens its dialogs on the
// dashboard's dialog host.
ColumnLayout {
    id: root

    required property Item frame
    required property string walletType

    objectName: "settingsPage"
    spacing: 0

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
                }
                NotificationsSettingsWidget {
                    Layout.fillWidth: true
                }
                AutoLockCard {
                    Layout.fillWidth: true
                }
                PrivacySecurityGroup {
                    Layout.fillWidth: true
                    Layout.topMargin: Scaled.h(16)
                    dialogs: root.frame.dialogs
                }
            }
        }
    }
}
