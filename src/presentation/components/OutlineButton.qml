import QtQuick
import Velorapay

// An outlined button on dark backgrounds: the full window width and 50 high unless given,
// white border and label unless given, "Buy" unless another label is given.
ButtonFrame {
    id: root

    metrics: ButtonMetricsTable.outline()
    text: I18n.t("Buy")
    borderColor: MyColors.onPicture
    labelColor: MyColors.onPicture
    labelStyle: AppStyles.paragraph01SemiBold.withColor(root.labelColor)
}
