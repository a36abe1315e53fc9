import QtQuick
import Velorapay

// A filled button, alternativeViolet600 unless given another colour (errorRed500 for
// destructive actions), with a white label. The label is `text`; pressing emits clicked().
ButtonFrame {
    required property int size // ButtonSize
    property int buttonState: ButtonState.Normal
    property color color: MyColors.alternativeViolet600

    metrics: ButtonMetricsTable.primary(size)
    fill: color
    labelColor: MyColors.onAccent
}
