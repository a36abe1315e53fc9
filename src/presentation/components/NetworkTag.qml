import QtQuick
import Velorapay

// The small grey tag naming a token's network.
Rectangle {
    property string network

    width: tag.implicitWidth + 12
    height: tag.implicitHeight + 4
    radius: 4
    color: MyColors.neutralGrey100

    DefaultText {
        id: tag
        anchors.centerIn: parent
        content: parent.network
        capitalise: false
        style: AppStyles.footer.withColor(MyColors.neutralGrey600)
    }
}
