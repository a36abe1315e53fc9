import QtQuick
import Velorapay

// The bordered card with rounded corners that holds a page's table (the history, the market,
// the home page's currencies), its content clipped to it.
//
// The card draws its border only: the page under it is the same white, and a filled rounded
// rectangle is antialiased, hence blended over the whole of its area, which a software
// renderer pays for on every frame (every frame of a scroll, say).
Rectangle {
    radius: 16
    border.color: MyColors.neutralGrey200
    color: "transparent"
    clip: true
}
