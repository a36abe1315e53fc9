import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// The article grid: 3 columns on windows 2058 or more wide, otherwise 2 (1 on a mobile-size
// window); cards 4.2 (4.7) times as wide as high, 50 apart vertically.
GridView {
    id: root

    required property NewsViewModel viewModel
    readonly property int columns: NewsGrid.columns(Window.width)
    readonly property real gap: 50

    objectName: "newsGrid"
    model: viewModel.articles
    cellWidth: width / columns
    cellHeight: cellWidth / NewsGrid.aspect(Window.width) + gap
    reuseItems: true
    boundsBehavior: Flickable.DragOverBounds
    // Pulling the grid down past its top reads it again; the pull ends at once.
    onDragEnded: if (contentY < -Scaled.h(80)) root.viewModel.refresh()
    ScrollBar.vertical: ScrollBar {}
    Accessible.role: Accessible.List
    Accessible.name: I18n.t("News")

    delegate: NewsCard {
        width: root.cellWidth - Scaled.w(16)
        height: root.cellHeight - root.gap
        viewModel: root.viewModel
    }
}
