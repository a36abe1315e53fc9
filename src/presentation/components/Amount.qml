import QtQuick
import Velorapay

// An amount the user can hide (a balance, its dollar value, a total, a share): shows `amount`,
// the finished text a view model gives, or BalancePrivacy's mask while amounts are hidden.
// A screen reader hears "Amount hidden" then, not the mask's dots; `spokenText` is that
// name, for a row that reads its cells as one. No amount yet: nothing to hide, nothing shown.
DefaultText {
    property string amount
    readonly property bool masked: BalancePrivacy.hidden && amount !== ""
    readonly property string spokenText: masked ? I18n.t("Amount hidden") : amount

    content: masked ? BalancePrivacy.mask : amount
    capitalise: false
    Accessible.name: spokenText
}
