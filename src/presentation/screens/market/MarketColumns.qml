import QtQuick
import QtQuick.Layouts
import Velorapay

// The market list's column arrangement, shared by the headings and every row: the number,
// the asset (taking what is left), the price and the 24-hour change, inside the card's side
// margins. Mirrors with the layout.
Item {
    property alias number: numberCell.data
    property alias asset: assetCell.data
    property alias price: priceCell.data
    property alias change: changeCell.data

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Scaled.w(20)
        anchors.rightMargin: Scaled.w(20)
        spacing: Scaled.w(16)

        Item {
            id: numberCell
            Layout.preferredWidth: 48
            Layout.fillHeight: true
        }
        Item {
            id: assetCell
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Item {
            id: priceCell
            Layout.preferredWidth: Scaled.w(220)
            Layout.fillHeight: true
        }
        Item {
            id: changeCell
            Layout.preferredWidth: Scaled.w(140)
            Layout.fillHeight: true
        }
    }
}
