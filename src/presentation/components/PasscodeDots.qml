import QtQuick
import Velorapay

// A six-digit passcode field drawn as dots, with no cursor: each typed digit fills a dot.
// Only digits are taken, and a paste only when it is exactly the passcode's six digits. Red
// while `hasError`; shakes on request.
Item {
    id: root

    property string text
    property bool hasError: false
    property int length: 6

    signal edited(string text)
    signal tapped

    function shake() {
        shaking.restart();
    }
    function focusField() {
        input.forceActiveFocus();
    }

    implicitWidth: dots.implicitWidth
    implicitHeight: dots.implicitHeight + 8

    TextInput {
        id: input
        objectName: "passcodeInput"
        // Takes the keys; the dots show what it holds. It draws nothing but stays visible (a
        // screen reader skips a field at opacity 0), and stays small so clicks reach the dots.
        // Qt gives a password field no name; the description says which it is.
        width: 1
        height: 1
        color: "transparent"
        selectionColor: "transparent"
        selectedTextColor: "transparent"
        echoMode: TextInput.Password
        activeFocusOnTab: true
        cursorVisible: false
        cursorDelegate: Item {
        }
        Accessible.role: Accessible.EditableText
        Accessible.passwordEdit: true
        Accessible.description: I18n.t("Passcode")
        text: root.text
        maximumLength: root.length
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator {
            regularExpression: /[0-9]*/
        }
        onTextEdited: root.edited(text)
        Keys.onPressed: event => {
            if (!event.matches(StandardKey.Paste))
                return;
            event.accepted = true;
            const digits = PinFieldsRules.clipboardPasscode(root.length);
            if (digits !== "")
                root.edited(digits);
        }
        Component.onCompleted: forceActiveFocus()
    }

    Row {
        id: dots
        anchors.centerIn: parent
        spacing: 16
        Repeater {
            model: root.length
            Rectangle {
                required property int index
                readonly property color tone: root.hasError ? MyColors.errorRed500 : MyColors.alternativeViolet400
                width: 16
                height: 16
                radius: 8
                color: index < root.text.length ? tone : "transparent"
                border.color: tone
                border.width: 2
            }
        }
    }

    TapHandler {
        onTapped: {
            input.forceActiveFocus();
            root.tapped();
        }
    }

    SequentialAnimation {
        id: shaking
        loops: 2
        NumberAnimation { target: dots; property: "anchors.horizontalCenterOffset"; to: -10; duration: 50 }
        NumberAnimation { target: dots; property: "anchors.horizontalCenterOffset"; to: 10; duration: 100 }
        NumberAnimation { target: dots; property: "anchors.horizontalCenterOffset"; to: 0; duration: 50 }
    }
}
