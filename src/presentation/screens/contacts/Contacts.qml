import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The dashboard's contacts page: the search by name or username (Ctrl+F), "Add New Contact",
// and the list, or the empty state while there is no contact. The list is read from the
// session each time the page opens; a stored list that cannot be read is said so, and kept.
ColumnLayout {
    id: root

    required property Item frame
    readonly property ContactsViewModel viewModel: state.viewModel

    objectName: "contactsPage"
    spacing: 0
    Component.onCompleted: if (viewModel) viewModel.initContactsList()

    function openAdd() {
        root.frame.dialogs.openFile(Qt.resolvedUrl("AddContacts.qml"), {});
    }
    function openDetails(row) {
        if (root.viewModel.select(row))
            root.frame.dialogs.openFile(Qt.resolvedUrl("ContactsDetails.qml"), {
                viewModel: root.viewModel
            });
    }

    ContactsPageState {
        id: state
    }
    Shortcut {
        sequences: AppShortcuts.search
        enabled: root.frame.dialogs.count === 0
        onActivated: header.focusSearch()
    }

    MainHeaderBar {
        id: header
        Layout.fillWidth: true
        frame: root.frame
        title: "Contacts"
        hint: "Username"
        onSearchEdited: text => root.viewModel.searchContacts(text)

        PrimaryButton {
            objectName: "addNewContact"
            size: ButtonSize.Small
            width: Math.max(implicitWidth, contentItem.implicitWidth + 32)
            text: I18n.t("Add New Contact")
            enabled: root.viewModel && !root.viewModel.unreadable
            onClicked: root.openAdd()
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            objectName: "contactsEmpty"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            spacing: 16
            visible: root.viewModel && (root.viewModel.unreadable
                     || (root.viewModel.shown.count === 0 && root.viewModel.searchText === ""))

            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 200
                Layout.preferredHeight: 200
                source: "qrc:/assets/images/no-contacts-image.png"
                sourceSize: Qt.size(400, 400)
                Accessible.ignored: true
            }
            DefaultText {
                objectName: root.viewModel && root.viewModel.unreadable ? "contactsUnreadable" : "contactsNone"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                content: root.viewModel && root.viewModel.unreadable
                         ? I18n.t("Your saved contacts could not be read, so they cannot be changed now.")
                         : I18n.t("You don’t have any contacts yet.")
                style: AppStyles.paragraph01.withColor(root.viewModel && root.viewModel.unreadable
                                                       ? MyColors.errorRed500 : MyColors.neutralGrey600)
                Accessible.role: root.viewModel && root.viewModel.unreadable ? Accessible.AlertMessage : Accessible.StaticText
            }
        }

        MyContactsWidget {
            anchors.fill: parent
            anchors.margins: Scaled.w(24)
            visible: root.viewModel && !root.viewModel.unreadable
                     && (root.viewModel.shown.count > 0 || root.viewModel.searchText !== "")
            contacts: root.viewModel ? root.viewModel.shown : null
            onActivated: row => root.openDetails(row)
        }
    }
}
