import QtQuick
import Velorapay

// A currency's name, with its network's tag for a token, above its code. `currency` is a
// currency row map (currencyRow: name, isToken, network, coin).
Column {
    id: root

    required property var currency

    spacing: 2

    Row {
        spacing: 6
        DefaultText {
            content: root.currency.name
            capitalise: false
            style: AppStyles.paragraph02SemiBold.withColor(MyColors.neutralGrey900)
            elide: Text.ElideRight
        }
        NetworkTag {
            visible: root.currency.isToken
            network: root.currency.network
        }
    }
    DefaultText {
        content: root.currency.coin
        capitalise: false
        style: AppStyles.paragraph03.withColor(MyColors.neutralGrey600)
    }
}
