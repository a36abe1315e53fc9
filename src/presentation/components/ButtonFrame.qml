import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// What every button shares: the size and corners of its metrics (ButtonMetricsTable), no
// inner spacing, and one centred label with its first character upper-cased. A width or
// height the caller sets wins over the metrics.
Button {
    id: root

    required property var metrics
    property color fill: "transparent"
    property color borderColor: "transparent"
    property color labelColor: MyColors.onAccent
    property textStyle labelStyle: metrics.labelStyle

    // A design length of the metrics in logical pixels at the window's current size.
    function px(length) {
        return length.unit === "px" ? length.value : Scaled[length.unit](length.value);
    }

    implicitWidth: px(metrics.width)
    implicitHeight: px(metrics.height)
    padding: 0
    horizontalPadding: 0
    verticalPadding: 0
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    // Off, it says so: faded, as the toolkit fades a disabled control.
    opacity: enabled ? 1 : 0.4

    Accessible.role: Accessible.Button
    Accessible.name: text
    // Qt 6.4's controls leave the screen reader's press action unanswered. A disabled button
    // takes no press from it either: Qt 6.4 tells the screen reader of no disabled state for
    // Qt Quick items, so it may well offer the press.
    Accessible.onPressAction: if (root.enabled) root.clicked()

    background: Rectangle {
        radius: root.px(root.metrics.radius)
        color: root.fill
        border.color: root.borderColor
        border.width: root.borderColor.a > 0 ? 1 : 0

        // Pressed and hovered looks: a veil of the label colour over the fill.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.labelColor
            opacity: root.down ? 0.18 : (root.hovered || root.visualFocus ? 0.08 : 0)
        }
    }

    contentItem: DefaultText {
        content: root.text
        style: root.labelStyle
        color: root.labelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
