import QtQuick
import QtQuick.Layouts
import Velorapay

// The date filter's dialog: a fixed period, or a span of days picked in the calendar (from
// 1 January 2024 to today). Choosing one clears the other.
FilterDialog {
    id: root

    objectName: "dateRangeBody"
    title: "Date Range:"

    GridLayout {
        Layout.fillWidth: true
        columns: 3
        columnSpacing: 12
        Repeater {
            model: ["Last Month", "Last Quarter", "Last Year"]
            FilterOption {
                required property string modelData
                required property int index
                objectName: "periodOption:" + modelData
                Layout.fillWidth: true
                text: I18n.t(modelData)
                chosen: root.viewModel.pendingPeriod === index
                onClicked: root.viewModel.transactionDatePeriodFilter(index)
            }
        }
    }
    RangeCalendar {
        Layout.fillWidth: true
        start: root.viewModel.pendingStart
        end: root.viewModel.pendingEnd
        lastDay: root.viewModel.today()
        onPicked: (start, end) => root.viewModel.transactionStartAndEndDateFilter(start, end)
    }
}
