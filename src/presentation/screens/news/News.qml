import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The dashboard's news page: the backend's articles as a grid of cards, each opening its
// article in the browser. Refreshed by the header's button, F5 or Ctrl+R, or by pulling the
// grid down; the ages follow the clock while the page is shown.
ColumnLayout {
    id: root

    required property Item frame
    readonly property NewsViewModel viewModel: state.viewModel

    objectName: "newsPage"
    spacing: 0
    Component.onCompleted: if (viewModel) viewModel.setShown(true)
    Component.onDestruction: if (viewModel) viewModel.setShown(false)

    NewsPageState {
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
        title: "News"
        hideSearch: true

        SecondaryButton {
            objectName: "newsRefresh"
            size: ButtonSize.Small
            text: I18n.t("Refresh")
            onClicked: root.viewModel.refresh()
        }
    }

    Rectangle {
        visible: root.viewModel && root.viewModel.loaded
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: Scaled.w(24)
        radius: 16
        border.color: MyColors.neutralGrey200
        color: MyColors.white
        clip: true

        NewsDetailsWidget {
            anchors.fill: parent
            anchors.margins: Scaled.w(24)
            viewModel: root.viewModel
        }
    }
}
