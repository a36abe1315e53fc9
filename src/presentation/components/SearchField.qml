import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// A search box with fully rounded ends and the search sign before the text (on the side the
// text starts from); the hint, already translated, names it for screen readers.
TextField {
    id: root

    implicitHeight: Scaled.h(48)
    leftPadding: LayoutMirroring.enabled ? Scaled.w(16) : Scaled.w(44)
    rightPadding: LayoutMirroring.enabled ? Scaled.w(44) : Scaled.w(16)
    font.family: "Inter"
    color: MyColors.neutralGrey900
    placeholderTextColor: MyColors.placeholderTextColor
    Accessible.name: placeholderText

    background: Rectangle {
        radius: height / 2
        color: MyColors.white
        border.color: root.activeFocus ? MyColors.alternativeViolet600 : MyColors.neutralGrey300
        border.width: 1
        Image {
            source: "qrc:/assets/images/search_icon.png"
            width: Scaled.w(20)
            height: width
            anchors.verticalCenter: parent.verticalCenter
            x: LayoutMirroring.enabled ? parent.width - width - Scaled.w(16) : Scaled.w(16)
        }
    }
}
