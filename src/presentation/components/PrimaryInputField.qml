import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// A single-line field without a label. The caller owns the text (`text`) and hears edits
// through textEdited(); `hint` is shown while the field is empty. The text is right-aligned
// exactly when the locale is Arabic (ar_AE) or Urdu (ur_PK).
TextField {
    id: root

    property string hint
    property color fillColor: MyColors.white
    property color hintColor: MyColors.placeholderTextColor
    property bool filled: false
    property bool obscureText: false
    property real cornerRadius: Scaled.r(42)
    property real minimumHeight: Scaled.h(36)
    property Component prefix
    property Component suffix

    readonly property real sideSpacing: Scaled.w(12)

    placeholderText: hint
    placeholderTextColor: hintColor
    echoMode: obscureText ? TextInput.Password : TextInput.Normal
    font: AppStyles.paragraph03.font
    color: AppStyles.paragraph03.color
    verticalAlignment: TextInput.AlignVCenter
    horizontalAlignment: FieldAlignment.horizontal(I18n.isRightToLeft, LayoutMirroring.enabled)
    selectByMouse: true

    implicitHeight: Math.max(minimumHeight, contentHeight + topPadding + bottomPadding)
    topPadding: Scaled.h(15)
    bottomPadding: Scaled.h(15)
    leftPadding: sideSpacing + (LayoutMirroring.enabled ? suffixSlot.width : prefixSlot.width)
    rightPadding: sideSpacing + (LayoutMirroring.enabled ? prefixSlot.width : suffixSlot.width)

    Accessible.role: Accessible.EditableText
    Accessible.name: hint
    // Qt gives a hidden password field no name; the description still tells the reader which it is.
    Accessible.description: obscureText ? hint : ""

    background: Rectangle {
        radius: root.cornerRadius
        color: root.filled ? root.fillColor : "transparent"
        border.color: MyColors.neutralGrey500
        border.width: 1
    }

    Loader {
        id: prefixSlot
        sourceComponent: root.prefix
        anchors.left: parent.left
        anchors.leftMargin: root.sideSpacing
        anchors.verticalCenter: parent.verticalCenter
    }

    Loader {
        id: suffixSlot
        sourceComponent: root.suffix
        anchors.right: parent.right
        anchors.rightMargin: root.sideSpacing
        anchors.verticalCenter: parent.verticalCenter
    }

    TapOutsideClearsFocus {
        field: root
    }
}
