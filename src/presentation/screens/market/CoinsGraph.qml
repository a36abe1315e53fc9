import QtQuick
import QtQuick.Layouts
import Velorapay

// The chart area of a coin's details: the price chart (three times as wide as high) with its
// bottom labels, a crosshair that follows the pointer or the arrow keys and shows the price
// and time of the nearest point, and the three figure cards under it.
ColumnLayout {
    id: root

    required property MarketViewModel viewModel
    // The point under the crosshair; -1 while none is.
    property int crosshair: -1
    readonly property var crosshairPoint: crosshair >= 0 && crosshair < viewModel.chartPoints.length
                                          ? viewModel.chartPoints[crosshair] : null

    spacing: Scaled.h(24)

    // Where point i is drawn; read in bindings, which then follow the chart's size and points.
    function pointAt(i) {
        return chart.width > 0 && chart.height > 0 && chart.maxY >= chart.minY && chart.points.length > i && i >= 0
                ? chart.position(i) : Qt.point(0, 0);
    }

    Connections {
        target: root.viewModel
        function onChartChanged() {
            if (root.crosshair >= root.viewModel.chartPoints.length)
                root.crosshair = root.viewModel.chartPoints.length - 1;
        }
    }

    Item {
        id: chartArea
        objectName: "coinsGraph"
        Layout.fillWidth: true
        // From this column's width, which the page sets: the item's own would loop the layout.
        Layout.preferredHeight: root.width / 3 + labels.height
        // Time runs left to right in every language.
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        activeFocusOnTab: true
        Accessible.role: Accessible.Chart
        Accessible.name: root.crosshairPoint ? root.crosshairPoint.price + ", " + root.crosshairPoint.time
                                             : root.viewModel.details.name || ""
        Keys.onLeftPressed: root.crosshair = Math.max(0, root.crosshair < 0 ? root.viewModel.chartPoints.length - 1 : root.crosshair - 1)
        Keys.onRightPressed: root.crosshair = Math.min(root.viewModel.chartPoints.length - 1, root.crosshair + 1)
        Keys.onEscapePressed: root.crosshair = -1
        onActiveFocusChanged: if (!activeFocus && !pointer.hovered) root.crosshair = -1

        PriceChartItem {
            id: chart
            objectName: "priceChart"
            width: parent.width
            height: parent.width / 3
            points: root.viewModel.chartPoints
            maxX: root.viewModel.chartMaxX
            minY: root.viewModel.chartMinY
            maxY: root.viewModel.chartMaxY
            gridColor: MyColors.neutralGrey200
            inset: 8

            HoverHandler {
                id: pointer
                onPointChanged: if (hovered) root.crosshair = chart.nearestIndex(point.position.x)
                onHoveredChanged: if (!hovered && !chartArea.activeFocus) root.crosshair = -1
            }
            TapHandler {
                onTapped: eventPoint => {
                    chartArea.forceActiveFocus();
                    root.crosshair = chart.nearestIndex(eventPoint.position.x);
                }
            }
        }
        Rectangle {
            objectName: "chartCrosshair"
            visible: root.crosshairPoint !== null
            x: root.pointAt(root.crosshair).x
            y: chart.inset
            width: 1
            height: chart.height - 2 * chart.inset
            color: MyColors.alternativeViolet400
        }
        Rectangle {
            id: tip
            objectName: "chartTooltip"
            readonly property point at: root.pointAt(root.crosshair)
            visible: root.crosshairPoint !== null
            width: tipText.implicitWidth + 16
            height: tipText.implicitHeight + 10
            radius: 6
            color: MyColors.primaryPurple500
            // Above the point, kept inside the chart; below it when there is no room above.
            x: Math.max(0, Math.min(chart.width - width, at.x - width / 2))
            y: at.y - height - 10 >= 0 ? at.y - height - 10 : Math.min(chart.height - height, at.y + 10)

            DefaultText {
                id: tipText
                objectName: "chartTooltipText"
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                content: root.crosshairPoint ? root.crosshairPoint.price + "\n" + root.crosshairPoint.time : ""
                capitalise: false
                style: AppStyles.paragraph03SemiBold.withColor(MyColors.onAccent)
            }
        }
        Item {
            id: labels
            anchors.top: chart.bottom
            width: chart.width
            height: 20
            Repeater {
                model: root.viewModel.chartLabels
                DefaultText {
                    id: label
                    required property var modelData
                    x: (chart.width > 0 && chart.maxX > 0 ? chart.xPosition(label.modelData.x) : 0) - width / 2
                    y: 4
                    content: label.modelData.text
                    capitalise: false
                    style: AppStyles.footer.withColor(MyColors.neutralGrey600)
                }
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Scaled.w(16)
        Repeater {
            model: root.viewModel.figures
            Rectangle {
                id: card
                required property var modelData
                objectName: "figure:" + modelData.title
                Layout.fillWidth: true
                Layout.preferredHeight: Scaled.h(96)
                radius: 12
                border.color: MyColors.neutralGrey200
                color: MyColors.white
                Accessible.role: Accessible.StaticText
                Accessible.name: I18n.t(modelData.title) + ": " + modelData.value

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: Scaled.w(16)
                    spacing: 6
                    DefaultText {
                        content: I18n.t(card.modelData.title)
                        style: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
                    }
                    DefaultText {
                        objectName: "figureValue"
                        content: card.modelData.value
                        capitalise: false
                        style: AppStyles.heading06Bold.withColor(MyColors.neutralGrey900)
                    }
                }
            }
        }
    }
}
