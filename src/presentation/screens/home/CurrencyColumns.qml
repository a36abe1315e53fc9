import QtQuick
import Velorapay

// The currency table's column arrangement, shared by the headings and every row: the asset
// (200 wide), a gap of weight 1, the price (100), a gap of weight 2, the balance (200), a gap
// of weight 2, and the share at the far end. Each cell is filled from a component; the
// arrangement mirrors for right-to-left languages.
Item {
    id: root

    property Component asset
    property Component price
    property Component balance
    property Component share

    // The cells made from `balance` and `share`, once loaded.
    readonly property alias balanceCell: balanceLoader.item
    readonly property alias shareCell: shareLoader.item

    readonly property real margin: Scaled.w(20)
    readonly property real shareWidth: 90
    // What the fixed columns leave, shared out among the gaps by weight (1 + 2 + 2).
    readonly property real gapUnit: Math.max(0, width - 2 * margin - 200 - 100 - 200 - shareWidth) / 5
    readonly property bool mirrored: LayoutMirroring.enabled

    // A cell's x from its start edge, on the side the reading direction starts from.
    function placed(start, cellWidth) {
        return mirrored ? width - start - cellWidth : start;
    }

    Loader {
        x: root.placed(root.margin, width)
        width: 200
        height: root.height
        sourceComponent: root.asset
    }
    Loader {
        x: root.placed(root.margin + 200 + root.gapUnit, width)
        width: 100
        height: root.height
        sourceComponent: root.price
    }
    Loader {
        id: balanceLoader
        x: root.placed(root.margin + 300 + 3 * root.gapUnit, width)
        width: 200
        height: root.height
        sourceComponent: root.balance
    }
    Loader {
        id: shareLoader
        x: root.placed(root.width - root.margin - width, width)
        width: root.shareWidth
        height: root.height
        sourceComponent: root.share
    }
}
