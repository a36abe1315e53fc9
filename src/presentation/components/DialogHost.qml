import QtQuick
import Velorapay

// The modal dialogs of a page, drawn as plain items inside it: each over its own barrier
// (default black at 20 %), which takes every click and closes nothing. Escape closes nothing
// either; Tab stays within the top dialog. A dialog is opened from a component; it gets
// `host` and closes itself with host.close(dialog, result); `onClosed` gets the result
// (undefined when closed by closeTop or closeAll). The dialogs go with the page: leaving the
// page closes them all.
// Toasts and the window's overlays are drawn above the page, so above every dialog too.
Item {
    id: root

    readonly property int count: stack.length
    property var stack: []
    readonly property Item topDialog: count > 0 ? stack[count - 1].dialog : null

    // Tab goes round the controls of the top dialog only.
    TabFence {
        scope: root.topDialog
    }

    // Opens `component` with `properties`; `onClosed(result)` runs when it closes.
    function open(component, properties, onClosed, barrierColor) {
        const layer = layerComponent.createObject(root, {
            barrierColor: barrierColor === undefined ? "#33000000" : barrierColor
        });
        const props = Object.assign({ host: root }, properties || {});
        const dialog = component.createObject(layer.content, props);
        if (!dialog) {
            layer.destroy();
            console.warn("DialogHost: the dialog could not be made:", component.errorString());
            return null;
        }
        layer.dialog = dialog;
        layer.onClosed = onClosed || null;
        stack = stack.concat([layer]);
        dialog.forceActiveFocus();
        return dialog;
    }
    // Opens the dialog of a QML file (a resolved URL). Its component is made here, so the
    // dialog lives on whatever becomes of the one that asked for it: a dialog that closes
    // itself to make room for the next one would otherwise take the next one's context along.
    function openFile(url, properties, onClosed, barrierColor) {
        return open(Qt.createComponent(url), properties, onClosed, barrierColor);
    }
    // Closes `dialog` (and every dialog above it) and hands `result` to its onClosed.
    function close(dialog, result) {
        for (let i = stack.length - 1; i >= 0; --i) {
            if (stack[i].dialog === dialog) {
                closeTop(stack.length - i - 1);
                finish(stack[stack.length - 1], result);
                return;
            }
        }
    }
    // Closes the `n` top dialogs.
    function closeTop(n) {
        for (let i = 0; i < n && stack.length > 0; ++i)
            finish(stack[stack.length - 1], undefined);
    }
    function closeAll() {
        closeTop(stack.length);
    }
    function finish(layer, result) {
        stack = stack.slice(0, stack.length - 1);
        const onClosed = layer.onClosed;
        layer.destroy();
        if (onClosed)
            onClosed(result);
    }

    Component {
        id: layerComponent

        Item {
            id: layer

            property color barrierColor
            property Item dialog
            property var onClosed
            readonly property alias content: content

            anchors.fill: parent

            Rectangle {
                objectName: "dialogBarrier"
                anchors.fill: parent
                color: layer.barrierColor
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                    preventStealing: true
                    onWheel: wheel => wheel.accepted = true
                }
            }
            Item {
                id: content
                anchors.fill: parent
            }
        }
    }
}
