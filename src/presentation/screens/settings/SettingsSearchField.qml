import QtQuick
import QtQuick.Layouts
import Velorapay

// The search box of the language, currency and legal dialogs: it filters as one types, and
// always by the English names, whatever language is shown.
SearchField {
    Layout.fillWidth: true
    placeholderText: I18n.t("Search")
    inputMethodHints: Qt.ImhNoPredictiveText
}
