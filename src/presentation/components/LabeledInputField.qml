import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// A label above a field, with an optional error text under it. The caller owns the text
// (`text`); `validator`, a function of the text returning an error text or "", supplies the
// error when the holding form calls validate().
Item {
    id: root

    property string label
    property textStyle labelStyle: AppStyles.paragraph02.withColor(MyColors.neutralGrey900)
    property string hint
    property textStyle hintStyle: AppStyles.paragraph02.withColor(MyColors.neutralGrey600)
    property textStyle textStyle: AppStyles.paragraph02
    property color borderColor: MyColors.neutralGrey500
    property color errorBorderColor: MyColors.neutralGrey500
    property string errorText
    // -1 follows the locale: right-aligned in Arabic and Urdu, left-aligned otherwise.
    property int textAlignment: -1
    property Component prefix
    property Component suffix
    property string suffixText
    property textStyle suffixStyle: AppStyles.paragraph02
    property bool filled: false
    property bool emailKeyboard: false
    property int maximumLength: 0 // 0: no limit
    property bool readOnly: false
    // What a screen reader calls the field: its label, else its hint.
    property string accessibleName: label !== "" ? label : hint
    property bool obscureText: false
    property var validator: null
    // Presses on it do not end the editing (a list of suggestions for the field).
    property Item companion: null
    property int size: InputFieldSize.Large

    property alias text: field.text
    readonly property alias field: field
    readonly property string shownError: errorText !== "" ? errorText : validationError
    property string validationError

    signal edited(string text)
    signal submitted(string text)
    signal editingComplete

    // Asks the validator for the field's error; true when there is none.
    function validate() {
        validationError = validator ? (validator(field.text) || "") : "";
        return validationError === "";
    }

    implicitWidth: field.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: root.width

        DefaultText {
            // The column's full width: a Column does not mirror, the text's alignment does.
            width: column.width
            content: root.label
            style: root.labelStyle
            leftPadding: 5
            rightPadding: 5
            visible: root.label !== ""
        }

        Item {
            width: 1
            height: Scaled.h(5)
            visible: root.label !== ""
        }

        TextField {
            id: field

            width: root.width
            placeholderText: root.hint
            placeholderTextColor: root.hintStyle.color
            font: root.textStyle.font
            color: root.textStyle.color
            verticalAlignment: TextInput.AlignVCenter
            horizontalAlignment: root.textAlignment >= 0 ? root.textAlignment : FieldAlignment.horizontal(I18n.isRightToLeft, LayoutMirroring.enabled)
            echoMode: root.obscureText ? TextInput.Password : TextInput.Normal
            inputMethodHints: root.emailKeyboard ? Qt.ImhEmailCharactersOnly : Qt.ImhNone
            maximumLength: root.maximumLength > 0 ? root.maximumLength : 32767
            readOnly: root.readOnly
            selectByMouse: true
            topPadding: 18
            bottomPadding: 18
            leftPadding: 12 + (LayoutMirroring.enabled ? endSlot.width : prefixSlot.width)
            rightPadding: 12 + (LayoutMirroring.enabled ? prefixSlot.width : endSlot.width)

            Accessible.role: Accessible.EditableText
            Accessible.name: root.accessibleName
            // Qt gives a hidden password field no name; the description still tells the reader which it is.
            Accessible.description: root.shownError !== "" || !root.obscureText ? root.shownError : Accessible.name

            onTextEdited: root.edited(text)
            onAccepted: root.submitted(text)
            onEditingFinished: root.editingComplete()

            background: Rectangle {
                radius: 12
                color: root.filled ? MyColors.white : "transparent"
                border.width: 1
                border.color: root.shownError !== "" && !field.activeFocus ? root.errorBorderColor : root.borderColor
            }

            Loader {
                id: prefixSlot
                sourceComponent: root.prefix
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
            }

            Row {
                id: endSlot
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8

                DefaultText {
                    anchors.verticalCenter: parent.verticalCenter
                    content: root.suffixText
                    capitalise: false
                    style: root.suffixStyle
                    visible: root.suffixText !== ""
                }
                Loader {
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: root.suffix
                }
            }

            TapOutsideClearsFocus {
                field: field
                companion: root.companion
            }
        }

        Item {
            width: root.width
            height: errorLine.visible || counter.visible ? Math.max(errorLine.implicitHeight, counter.implicitHeight) + 4 : 0

            DefaultText {
                id: errorLine
                anchors.left: parent.left
                anchors.right: counter.left
                anchors.bottom: parent.bottom
                leftPadding: 12
                content: root.shownError
                capitalise: false
                style: AppStyles.paragraph03.withColor(MyColors.errorRed500)
                wrapMode: Text.WordWrap
                visible: root.shownError !== ""
                // Read out as soon as it appears, and there to read again until the next input.
                Accessible.role: Accessible.AlertMessage
            }
            DefaultText {
                id: counter
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                rightPadding: 12
                content: field.length + "/" + root.maximumLength
                style: AppStyles.paragraph04.withColor(MyColors.neutralGrey700)
                visible: root.maximumLength > 0
            }
        }
    }
}
