import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The dashboard's market page: the list of every coin, searched from the header and sorted by
// its column headings, or one coin's details in its place. Refreshed by the header's button,
// F5 or Ctrl+R, and every minute while shown.
ColumnLayout {
    id: root

    required property Item frame
    readonly property MarketViewModel viewModel: state.viewModel

    objectName: "marketPage"
    spacing: 0
    Component.onCompleted: if (viewModel) viewModel.setShown(true)
    Component.onDestruction: if (viewModel) viewModel.setShown(false)

    MarketPageState {
        id: state
    }
    // Off while a dialog is over the page: the dialog's own F5 (currency details) wins.
    Shortcut {
        sequences: AppShortcuts.refresh
        enabled: root.frame.dialogs.count === 0
        onActivated: root.viewModel.refresh()
    }

    MainHeaderBar {
        Layout.fillWidth: true
        frame: root.frame
        title: "Market"
        hint: "Search for an asset"
        searchText: root.viewModel ? root.viewModel.searchText : ""
        onSearchEdited: text => root.viewModel.search(text)

        SecondaryButton {
            objectName: "marketRefresh"
            size: ButtonSize.Small
            text: I18n.t("Refresh")
            enabled: root.viewModel && !root.viewModel.loading
            onClicked: root.viewModel.refresh()
        }
    }

    MarketWidget {
        visible: root.viewModel && !root.viewModel.detailsShown
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: Scaled.w(24)
        viewModel: root.viewModel
    }
    Loader {
        active: root.viewModel && root.viewModel.detailsShown
        visible: active
        Layout.fillWidth: true
        Layout.fillHeight: true
        sourceComponent: MarketDetails {
            viewModel: root.viewModel
        }
    }
}
