import QtQuick
import Velorapay

// The history table's column arrangement, shared by the headings and every row: the type
// (200 wide), a gap of weight 2, the asset's icon, a gap of weight 3, the amount (200), a gap
// of weight 2 and the date (200). Each `...X` is a cell's x, mirrored for right-to-left
// languages.
QtObject {
    id: root

    property real width
    property bool mirrored: false
    readonly property real margin: Scaled.w(20)
    readonly property real iconWidth: 45
    readonly property real gapUnit: Math.max(0, width - 2 * margin - 600 - iconWidth) / 7
    readonly property real typeX: placed(margin, 200)
    readonly property real assetX: placed(margin + 200 + 2 * gapUnit, iconWidth)
    readonly property real amountX: placed(margin + 200 + iconWidth + 5 * gapUnit, 200)
    readonly property real dateX: placed(width - margin - 200, 200)

    function placed(start, cellWidth) {
        return mirrored ? width - start - cellWidth : start;
    }
}
