import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Velorapay

// The boxed one-time-code field: `length` boxes of 72 × 65, the characters shown as typed.
// The caller owns the text (`text`). Every edit emits edited(text); filling the last box
// emits completed(code); a tap emits tapped(). A paste asks first, offering the first six
// characters of the clipboard's text.
Item {
    id: root

    property string text
    property int length: 6
    property bool hasError: false
    readonly property alias pasteDialog: pasteDialog

    signal edited(string text)
    signal completed(string code)
    signal tapped

    function applyEdit(newText) {
        text = newText;
        edited(newText);
        if (newText.length === length)
            completed(newText);
    }

    // Gives the field the keyboard.
    function focusField() {
        input.forceActiveFocus();
    }

    function offerPaste() {
        const offer = PinFieldsRules.clipboardOffer();
        if (offer === "")
            return;
        pasteDialog.offer = offer;
        pasteDialog.open();
    }

    implicitWidth: boxes.implicitWidth
    implicitHeight: boxes.implicitHeight

    onTextChanged: if (input.text !== text)
        input.text = text

    TextInput {
        id: input

        // Takes the keys; the boxes show what it holds. It draws nothing but stays visible (a
        // screen reader skips a field at opacity 0), and stays small so clicks reach the boxes.
        width: 1
        height: 1
        color: "transparent"
        selectionColor: "transparent"
        selectedTextColor: "transparent"
        focus: true
        activeFocusOnTab: true
        maximumLength: root.length
        inputMethodHints: Qt.ImhDigitsOnly
        cursorVisible: false
        cursorDelegate: Item {
        }
        activeFocusOnPress: false

        Accessible.role: Accessible.EditableText
        Accessible.name: I18n.t("Code")

        onTextEdited: root.applyEdit(text)
        Keys.onPressed: event => {
            if (event.matches(StandardKey.Paste)) {
                event.accepted = true;
                root.offerPaste();
            }
        }
    }

    Row {
        id: boxes

        Repeater {
            model: root.length

            Item {
                id: cell

                required property int index
                readonly property var look: PinFieldsRules.box(index, root.text.length, root.length, root.hasError)

                objectName: "pinBox" + index
                width: 72 + 2 * 5
                height: 65

                Rectangle {
                    objectName: "pinBoxFrame"
                    x: 5
                    width: 72
                    height: 65
                    radius: 16
                    border.width: 2
                    border.color: cell.look.border
                    color: cell.look.background

                    Text {
                        objectName: "pinDigit"
                        anchors.centerIn: parent
                        text: root.text.charAt(cell.index)
                        font: AppStyles.heading06Bold.font
                        color: cell.look.digit
                        opacity: cell.look.state === "filled" ? 1 : 0

                        // A new character fades into its box.
                        Behavior on opacity  {
                            NumberAnimation {
                                duration: 300
                            }
                        }
                    }
                }
            }
        }
    }

    TapHandler {
        onTapped: {
            input.forceActiveFocus();
            root.tapped();
        }
    }

    Dialog {
        id: pasteDialog

        property string offer

        objectName: "pasteDialog"
        parent: T.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: Popup.NoAutoClose
        title: I18n.t("Paste Code")
        padding: 24

        background: Rectangle {
            color: MyColors.white
            radius: 16
        }

        header: DefaultText {
            content: pasteDialog.title
            style: AppStyles.heading06Bold.withColor(MyColors.neutralGrey900)
            padding: 24
            bottomPadding: 0
        }

        contentItem: Text {
            text: PinFieldsRules.confirmationBody(I18n.t("Do you want to paste this code "), pasteDialog.offer, " ?")
            textFormat: Text.StyledText
            font: AppStyles.paragraph03.font
            color: MyColors.neutralGrey700
            wrapMode: Text.WordWrap
        }

        footer: Row {
            layoutDirection: Qt.RightToLeft
            spacing: 12
            padding: 24
            topPadding: 0

            PrimaryButton {
                objectName: "pasteConfirm"
                size: ButtonSize.Small
                text: I18n.t("Paste")
                onClicked: {
                    pasteDialog.close();
                    root.applyEdit(pasteDialog.offer);
                    input.forceActiveFocus();
                }
            }
            SecondaryButton {
                objectName: "pasteCancel"
                size: ButtonSize.Small
                text: I18n.t("Cancel")
                onClicked: pasteDialog.close()
            }
        }
    }
}
