import QtQml
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The signed-in user's frame: the side menu (a drawer below the desktop width) and the page
// of the current index, built again on every choice. Each page draws its own header bar
// (MainHeaderBar) and reaches this frame through its `frame` property.
Rectangle {
    id: root

    readonly property DashboardViewModel viewModel: state.viewModel
    readonly property string avatarLetter: state.avatarLetter
    // The dialogs of the dashboard's pages; they close with the dashboard.
    readonly property alias dialogs: dialogs

    objectName: "dashboardPage"
    color: MyColors.white

    function openDrawer() {
        drawer.open();
    }
    function choose(title) {
        drawer.close();
        // Help offers the help centre and the list of keyboard shortcuts.
        if (title === "Help & Support") {
            helpMenu.open();
            return;
        }
        root.viewModel.choose(title);
    }
    function openShortcuts() {
        helpMenu.close();
        if (dialogs.count === 0)
            dialogs.openFile(Qt.resolvedUrl("KeyboardShortcuts.qml"), {});
    }

    DashboardPageState {
        id: state
    }
    Shortcut {
        sequences: AppShortcuts.hideBalances
        onActivated: BalancePrivacy.toggle()
    }
    Shortcut {
        sequences: AppShortcuts.help
        onActivated: root.openShortcuts()
    }
    // Ctrl+1 to Ctrl+6: the pages of the side menu, while no dialog is open over the page.
    Instantiator {
        model: AppShortcuts.pages
        delegate: Shortcut {
            required property string modelData
            required property int index
            sequences: [modelData]
            enabled: dialogs.count === 0
            onActivated: root.choose(root.viewModel.entries[index].title)
        }
    }
    Menu {
        id: helpMenu
        objectName: "helpMenu"
        x: I18n.isRightToLeft ? root.width - width - Scaled.w(24) : Scaled.w(24)
        y: root.height - height - Scaled.h(24)

        MenuItem {
            objectName: "helpCentreItem"
            text: I18n.t("Help & Support")
            Accessible.name: text
            Accessible.onPressAction: triggered()
            onTriggered: root.viewModel.choose("Help & Support")
        }
        MenuItem {
            objectName: "keyboardShortcutsItem"
            text: I18n.t("Keyboard shortcuts")
            Accessible.name: text
            Accessible.onPressAction: triggered()
            onTriggered: root.openShortcuts()
        }
    }
    // The page on show is discarded and made again on every choice, even of itself.
    function showPage() {
        const pages = ["../home/Home.qml", "../transactions/Transactions.qml", "../contacts/Contacts.qml",
                       "../market/Market.qml", "../community/Community.qml", "../news/News.qml"];
        const index = root.viewModel ? root.viewModel.pageIndex : 0;
        pageArea.source = "";
        if (index < pages.length)
            pageArea.setSource(Qt.resolvedUrl(pages[index]), { frame: root });
        else
            pageArea.setSource(Qt.resolvedUrl("../settings/Settings.qml"), { frame: root, walletType: "centralized" });
    }

    Connections {
        target: root.viewModel
        function onPageChosen() {
            root.showPage();
        }
    }

    Drawer {
        id: drawer
        // From the start edge. A popup lives outside the window's mirrored content, so it
        // mirrors itself for right-to-left languages.
        edge: I18n.isRightToLeft ? Qt.RightEdge : Qt.LeftEdge
        width: drawerMenu.implicitWidth
        height: root.height
        padding: 0

        // Made the first time the drawer opens, and kept: on a window of the desktop width it
        // never does.
        Loader {
            id: drawerMenu
            anchors.fill: parent
            active: false
            Binding on active {
                when: drawer.visible
                value: true
                restoreMode: Binding.RestoreNone
            }
            sourceComponent: SideMenu {
                objectName: "drawerMenu"
                LayoutMirroring.enabled: I18n.isRightToLeft
                LayoutMirroring.childrenInherit: true
                viewModel: root.viewModel
                onChosen: title => root.choose(title)
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // Only on a window of the desktop width; below it the drawer holds the menu.
        Loader {
            active: Responsive.isDesktop
            Layout.fillHeight: true
            Layout.preferredWidth: implicitWidth
            sourceComponent: SideMenu {
                objectName: "sideMenu"
                viewModel: root.viewModel
                onChosen: title => root.choose(title)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // Above every page: a newer version is worth knowing of wherever the user is.
            UpdateNoticeBar {
                notice: state.updateNotice
                Layout.fillWidth: true
                Layout.margins: Scaled.w(16)
                Layout.bottomMargin: 0
            }
            Loader {
                id: pageArea
                objectName: "dashboardPageArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Component.onCompleted: root.showPage()
            }
        }
    }

    DialogHost {
        id: dialogs
        objectName: "dialogHost"
        anchors.fill: parent
    }
}
