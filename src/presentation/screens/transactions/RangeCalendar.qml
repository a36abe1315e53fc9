import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// A month calendar that picks a span of days between `firstDay` and `lastDay`: a first click picks
// one day, a second the other end of the span, a third starts again. Days are "yyyy-MM-dd"
// texts ("" for none).
ColumnLayout {
    id: root

    property string start
    property string end
    property string firstDay: "2024-01-01"
    property string lastDay
    // The month on show, from the start of the span or the last day offered.
    property int shownMonth: Number((start !== "" ? start : lastDay).substring(5, 7)) - 1
    property int shownYear: Number((start !== "" ? start : lastDay).substring(0, 4))

    signal picked(string start, string end)

    function dayText(date) {
        return Qt.formatDate(date, "yyyy-MM-dd");
    }
    function pick(day) {
        if (start === "" || end !== "")
            picked(day, "");
        else if (day < start)
            picked(day, start);
        else if (day > start)
            picked(start, day);
    }
    function monthIndex(day) {
        return Number(day.substring(0, 4)) * 12 + Number(day.substring(5, 7)) - 1;
    }
    function moveMonth(step) {
        const next = new Date(shownYear, shownMonth + step, 1);
        shownMonth = next.getMonth();
        shownYear = next.getFullYear();
    }

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        ToolButton {
            objectName: "calendarPrevious"
            text: root.LayoutMirroring.enabled ? "›" : "‹"
            font.pixelSize: 22
            enabled: root.shownYear * 12 + root.shownMonth > root.monthIndex(root.firstDay)
            Accessible.name: I18n.t("Previous month")
            Accessible.onPressAction: clicked()
            onClicked: root.moveMonth(-1)
        }
        DefaultText {
            objectName: "calendarMonth"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            content: grid.title
            style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
        }
        ToolButton {
            objectName: "calendarNext"
            text: root.LayoutMirroring.enabled ? "‹" : "›"
            font.pixelSize: 22
            enabled: root.shownYear * 12 + root.shownMonth < root.monthIndex(root.lastDay)
            Accessible.name: I18n.t("Next month")
            Accessible.onPressAction: clicked()
            onClicked: root.moveMonth(1)
        }
    }
    DayOfWeekRow {
        Layout.fillWidth: true
        locale: grid.locale
        delegate: DefaultText {
            required property string shortName
            horizontalAlignment: Text.AlignHCenter
            content: shortName
            style: AppStyles.paragraph04.withColor(MyColors.neutralGrey600)
        }
    }
    MonthGrid {
        id: grid
        objectName: "calendarGrid"
        Layout.fillWidth: true
        month: root.shownMonth
        year: root.shownYear
        locale: Qt.locale("en_US")
        delegate: AbstractButton {
            id: cell

            required property var model
            readonly property string day: root.dayText(model.date)
            readonly property bool inMonth: model.month === grid.month
            readonly property bool offered: inMonth && day >= root.firstDay && day <= root.lastDay
            readonly property bool edge: day === root.start || day === root.end
            readonly property bool between: root.start !== "" && root.end !== "" && day > root.start && day < root.end

            objectName: "calendarDay:" + day
            implicitHeight: 36
            enabled: offered
            opacity: inMonth ? 1 : 0
            text: model.day
            activeFocusOnTab: offered
            Accessible.role: Accessible.Button
            Accessible.name: Qt.formatDate(model.date, "d MMMM yyyy")
            Accessible.onPressAction: if (offered) root.pick(day)
            onClicked: root.pick(day)

            background: Rectangle {
                radius: cell.edge ? height / 2 : 0
                color: cell.edge ? MyColors.alternativeViolet600 : (cell.between ? MyColors.alternativeViolet50 : "transparent")
                border.width: cell.activeFocus ? 2 : 0
                border.color: MyColors.alternativeViolet900
            }
            contentItem: DefaultText {
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                content: cell.text
                style: AppStyles.paragraph03.withColor(cell.edge ? MyColors.onAccent : (cell.offered ? MyColors.neutralGrey900 : MyColors.neutralGrey300))
            }
        }
    }
}
