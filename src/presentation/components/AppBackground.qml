import QtQuick
import Velorapay

// The full-window background of the access pages: the gradient picture, scaled to cover and
// centred, under the page's own (transparent) content.
Item {
    default property alias content: page.data

    Image {
        anchors.fill: parent
        source: "qrc:/assets/images/gradient_background.png"
        fillMode: Image.PreserveAspectCrop
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        Accessible.ignored: true
    }
    Item {
        id: page
        anchors.fill: parent
    }
}
