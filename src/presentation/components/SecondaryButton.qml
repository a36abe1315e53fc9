import QtQuick
import Velorapay

// An outlined violet button: transparent, with a border and label in alternativeViolet600.
// The large one is narrower (358 w) and lower (50) than the large primary button.
ButtonFrame {
    required property int size // ButtonSize
    property int buttonState: ButtonState.Normal

    metrics: ButtonMetricsTable.secondary(size)
    borderColor: MyColors.alternativeViolet600
    labelColor: MyColors.alternativeViolet600
}
