import QtQuick
import QtQuick.Layouts
import Velorapay

// The column headings that sort the list: "#", "Market Cap", "Price (USD)" and "24h". The
// chosen one carries a small violet arrow, up while its order is reversed, down otherwise;
// choosing it again reverses the order.
MarketColumns {
    id: root

    required property MarketViewModel viewModel

    component Heading: Item {
        id: heading

        required property int column
        required property string label
        property bool alignEnd: false
        readonly property bool chosen: root.viewModel.sortColumn === column
        readonly property string shownLabel: label === "#" || label === "24h" ? label : I18n.t(label)

        function choose() {
            root.viewModel.onFilterClicked(column);
        }

        objectName: "marketSort:" + column
        anchors.fill: parent
        activeFocusOnTab: true
        Accessible.role: Accessible.ColumnHeader
        Accessible.name: shownLabel
        Accessible.onPressAction: choose()
        Keys.onReturnPressed: choose()
        Keys.onSpacePressed: choose()

        Row {
            height: parent.height
            spacing: 6
            anchors.left: heading.alignEnd ? undefined : parent.left
            anchors.right: heading.alignEnd ? parent.right : undefined
            layoutDirection: heading.LayoutMirroring.enabled ? Qt.RightToLeft : Qt.LeftToRight

            DefaultText {
                anchors.verticalCenter: parent.verticalCenter
                content: heading.shownLabel
                capitalise: false
                style: AppStyles.paragraph02SemiBold.withColor(heading.chosen ? MyColors.alternativeViolet600 : MyColors.neutralGrey600)
            }
            Canvas {
                id: arrow
                visible: heading.chosen
                anchors.verticalCenter: parent.verticalCenter
                width: 10
                height: 8
                readonly property bool up: root.viewModel.reversed
                onUpChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d");
                    ctx.reset();
                    ctx.fillStyle = MyColors.alternativeViolet600;
                    ctx.beginPath();
                    if (up) {
                        ctx.moveTo(0, height); ctx.lineTo(width, height); ctx.lineTo(width / 2, 0);
                    } else {
                        ctx.moveTo(0, 0); ctx.lineTo(width, 0); ctx.lineTo(width / 2, height);
                    }
                    ctx.closePath();
                    ctx.fill();
                }
            }
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -2
            color: "transparent"
            radius: 4
            border.color: heading.activeFocus ? MyColors.alternativeViolet600 : "transparent"
        }
        TapHandler {
            onTapped: heading.choose()
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    number: Heading {
        column: 0
        label: "#"
    }
    asset: Heading {
        column: 1
        label: "Market Cap"
    }
    price: Heading {
        column: 2
        label: "Price (USD)"
    }
    change: Heading {
        column: 3
        label: "24h"
        alignEnd: true
    }
}
