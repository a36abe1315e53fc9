import QtQuick

// Filled in with its own change.
Item {}
