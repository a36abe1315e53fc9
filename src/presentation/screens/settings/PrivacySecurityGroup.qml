import QtQuick

// Filled in with its own change.
Item {
    required property Item dialogs
}
