import QtQuick
import QtQuick.Layouts
import Velorapay

// The dashboard's "Community" page: what is coming, with nothing to act on yet.
ColumnLayout {
    id: root

    required property Item frame

    objectName: "communityPage"
    spacing: 0

    MainHeaderBar {
        Layout.fillWidth: true
        frame: root.frame
        title: "Community"
        hint: "Search for an asset"
        hideSearch: true
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 520)
            spacing: 16

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 240
                Layout.preferredHeight: 240
                source: "qrc:/assets/images/onboard3.png"
                sourceSize: Qt.size(480, 480)
                Accessible.ignored: true
            }
            DefaultText {
                Layout.alignment: Qt.AlignHCenter
                content: I18n.t("Coming Soon")
                style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
                Accessible.role: Accessible.Heading
            }
            DefaultText {
                Layout.fillWidth: true
                content: I18n.t("You will be able to connect and interact with other velorapay users, enhancing your crypto experience.")
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
            }
        }
    }
}
