import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The dashboard's first page: the dollar total with Send and Receive, and the table of the
// session's currencies. Refreshed by the header's button, F5 or Ctrl+R; the line under the
// total says when the figures were read, or that a refresh did not reach the backend.
ColumnLayout {
    id: root

    required property Item frame
    readonly property HomeViewModel viewModel: state.viewModel

    objectName: "homePage"
    spacing: 0
    Component.onCompleted: if (viewModel) viewModel.open()

    HomePageState {
        id: state
    }
    // Off while a dialog is over the page: the dialog's own F5 (currency details) wins.
    Shortcut {
        sequences: AppShortcuts.refresh
        enabled: root.frame.dialogs.count === 0
        onActivated: root.viewModel.getAppStatus()
    }

    MainHeaderBar {
        Layout.fillWidth: true
        frame: root.frame
        title: "Dashboard"
        hideSearch: true

        SecondaryButton {
            objectName: "homeRefresh"
            size: ButtonSize.Small
            text: I18n.t("Refresh")
            enabled: root.viewModel && !root.viewModel.refreshing
            onClicked: root.viewModel.getAppStatus()
        }
    }

    Flickable {
        id: scroller
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: column.implicitHeight + Scaled.h(48)
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        // Pulling the page down past its top refreshes it; the pull ends at once.
        onDragEnded: if (contentY < -Scaled.h(80)) root.viewModel.getAppStatus()
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: Scaled.w(24)
            y: Scaled.h(24)
            width: scroller.width - 2 * Scaled.w(24)
            spacing: Scaled.h(16)

            DefaultText {
                content: I18n.t("Overview")
                style: AppStyles.heading06Bold.withColor(MyColors.neutralGrey900)
                Accessible.role: Accessible.Heading
            }
            BalanceCard {
                Layout.fillWidth: true
                viewModel: root.viewModel
                dialogs: root.frame.dialogs
            }
            CurrencyTable {
                dialogs: root.frame.dialogs
                Layout.fillWidth: true
                Layout.preferredHeight: Window.height * (Window.height >= 1260 ? 0.534 : (Responsive.isDesktop ? 0.596 : 0.58))
                viewModel: root.viewModel
            }
        }
    }
}
