import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Velorapay

// The dashboard's "Transactions" page: every transaction of the wallet, searched from the
// header and narrowed by the filter bar, each row opening its details. Refreshed by the
// header's button, F5, Ctrl+R or a pull past the top; what is listed exports to a CSV file.
ColumnLayout {
    id: root

    required property Item frame
    readonly property TransactionViewModel viewModel: state.viewModel
    // Nothing to filter yet: the first load runs, or the wallet has no transaction at all.
    readonly property bool bare: viewModel && !viewModel.filtered && (!viewModel.loaded || viewModel.historyEmpty)

    objectName: "transactionsPage"
    spacing: 0
    Component.onCompleted: if (viewModel) viewModel.open()

    TransactionsPageState {
        id: state
    }
    // Off while a dialog is over the page: the dialog's own F5 (currency details) wins.
    Shortcut {
        sequences: AppShortcuts.refresh
        enabled: root.frame.dialogs.count === 0
        onActivated: root.viewModel.getTransactions()
    }

    MainHeaderBar {
        id: header
        Layout.fillWidth: true
        frame: root.frame
        title: "Transactions"
        hint: "Search for Transactions"
        onSearchEdited: text => root.viewModel.searchTransaction(text)

        SecondaryButton {
            objectName: "transactionsRefresh"
            size: ButtonSize.Small
            text: I18n.t("Refresh")
            enabled: root.viewModel && !root.viewModel.loading
            onClicked: root.viewModel.getTransactions()
        }
        SecondaryButton {
            objectName: "transactionsExport"
            size: ButtonSize.Small
            // A long history takes a moment to write: the button says so meanwhile.
            text: root.viewModel && root.viewModel.exporting ? I18n.t("Exporting…") : I18n.t("Export")
            enabled: root.viewModel && root.viewModel.model.count > 0 && !root.viewModel.exporting
            onClicked: {
                saveDialog.selectedFile = root.viewModel.exportFileSuggestion();
                saveDialog.open();
            }
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "transactionsExportDialog"
        fileMode: FileDialog.SaveFile
        title: I18n.t("Export")
        // Qt's own chooser would read Open and leave its buttons untranslated.
        acceptLabel: I18n.t("Save")
        rejectLabel: I18n.t("Cancel")
        nameFilters: ["CSV (*.csv)"]
        onAccepted: root.viewModel.exportCsv(selectedFile)
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: Scaled.w(24)
        spacing: Scaled.h(16)

        DefaultText {
            objectName: "transactionsLoadFailed"
            // Shown, and so read out as an alert, only while the page itself is: a failure
            // learnt under the unlock page is told once the wallet is unlocked, not above it.
            visible: root.visible && root.viewModel && root.viewModel.loadFailed
            Layout.fillWidth: true
            content: I18n.t("The history could not be loaded. What you see may be out of date.")
            wrapMode: Text.WordWrap
            style: AppStyles.paragraph03SemiBold.withColor(MyColors.errorRed500)
            Accessible.role: Accessible.AlertMessage
        }
        ColumnLayout {
            objectName: "transactionsEmpty"
            visible: root.bare && root.viewModel.historyEmpty
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Scaled.h(16)
            Item {
                Layout.fillHeight: true
            }
            Image {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 240
                Layout.preferredHeight: 200
                // Decoded only while the empty page shows (480 × 400 px is 750 KB): a
                // history with rows holds none of it.
                source: visible ? "qrc:/assets/images/no-transactions-image.png" : ""
                sourceSize: Qt.size(480, 400)
                Accessible.ignored: true
            }
            DefaultText {
                Layout.alignment: Qt.AlignHCenter
                content: I18n.t("You don’t have any transactions yet.")
                style: AppStyles.paragraph01SemiBold.withColor(MyColors.neutralGrey700)
            }
            Item {
                Layout.fillHeight: true
            }
        }
        FiltersWidget {
            visible: !root.bare
            Layout.fillWidth: true
            viewModel: root.viewModel
            dialogs: root.frame.dialogs
        }
        TransactionsList {
            visible: !root.bare
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: root.viewModel
            dialogs: root.frame.dialogs
        }
        Item {
            visible: root.bare && !root.viewModel.historyEmpty
            Layout.fillHeight: true
        }
    }
}
