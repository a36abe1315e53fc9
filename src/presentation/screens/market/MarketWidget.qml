import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// The market list in a bordered card: the sorting headings (while there are rows), then one
// row per coin. Pulling the list down past its top reads it again.
ListCard {
    id: root

    required property MarketViewModel viewModel

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 1
        spacing: 0

        DefaultText {
            objectName: "marketRefreshFailed"
            visible: root.viewModel.listFailed
            Layout.fillWidth: true
            Layout.margins: Scaled.h(12)
            content: I18n.t("Could not refresh; these figures may be out of date")
            style: AppStyles.paragraph03.withColor(MyColors.errorRed600)
            wrapMode: Text.WordWrap
        }
        MarketFilter {
            visible: rows.count > 0
            Layout.fillWidth: true
            Layout.preferredHeight: Scaled.h(56)
            viewModel: root.viewModel
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: MyColors.neutralGrey200
        }
        ListView {
            id: rows
            objectName: "marketRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: root.viewModel.rows
            reuseItems: true
            boundsBehavior: Flickable.DragOverBounds
            // Pulling the list down past its top reads it again; the pull ends at once.
            onDragEnded: if (contentY < -Scaled.h(80)) root.viewModel.refresh()
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.Table
            Accessible.name: I18n.t("Market")

            delegate: MarketRow {
                width: rows.width
                viewModel: root.viewModel
            }
        }
    }
}
