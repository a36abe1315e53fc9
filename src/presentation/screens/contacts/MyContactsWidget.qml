import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The contacts as a list: other users under the strip "Contacts" with the service's mark,
// then the outside addresses under "External wallet addresses"; a strip shows only when its
// part has rows. The arrow keys move through the rows, Enter or a click opens one.
ListView {
    id: root

    required property ContactListModel contacts
    // "beneficiaries" on the contacts page, "send" in the contact picker.
    property string mode: "beneficiaries"

    signal activated(int row)

    objectName: mode === "send" ? "sendContactsList" : "contactsList"
    model: contacts
    clip: true
    currentIndex: -1
    keyNavigationEnabled: true
    activeFocusOnTab: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    Accessible.role: Accessible.List
    Accessible.name: I18n.t("Contacts")

    Keys.onReturnPressed: if (currentIndex >= 0) root.activated(currentIndex)
    Keys.onEnterPressed: if (currentIndex >= 0) root.activated(currentIndex)
    onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0

    section.property: "section"
    section.delegate: Rectangle {
        id: strip
        // The section's value, as the list hands it to the strip.
        readonly property string kind: section
        width: root.width
        height: 44
        color: MyColors.neutralGrey50
        Accessible.role: Accessible.Heading
        Accessible.name: label.text

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 8
            DefaultText {
                id: label
                objectName: "contactsSection:" + strip.kind
                content: strip.kind === "internal" ? I18n.t("Contacts") : I18n.t("External wallet addresses")
                style: AppStyles.paragraph03SemiBold.withColor(MyColors.neutralGrey600)
            }
            Image {
                visible: strip.kind === "internal"
                source: "qrc:/assets/images/logo-icon.png"
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                sourceSize: Qt.size(36, 36)
            }
            Item {
                Layout.fillWidth: true
            }
        }
    }

    delegate: VelorapayBeneficiaryCard {
        width: root.width
        current: root.activeFocus && ListView.isCurrentItem
        last: index === root.count - 1 || index === root.contacts.internalCount - 1
        onActivated: row => {
            root.currentIndex = row;
            root.activated(row);
        }
    }
}
