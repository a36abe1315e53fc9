import QtQuick
import Velorapay

// Shows one page of `pages` at a time and slides to another when `currentIndex` changes,
// over `duration` ms with a linear curve. The user cannot swipe it; the steps move it. Only
// the page on show exists, so each step page starts afresh when the switcher reaches it.
Item {
    id: root

    property int currentIndex: 0
    property int duration: 900
    property var pages: [] // the step pages, as Components

    property int shownIndex: currentIndex
    clip: true

    onCurrentIndexChanged: {
        const forward = currentIndex > shownIndex;
        shownIndex = currentIndex;
        // A later page comes in from the reading direction's end, an earlier one from its start.
        const fromEnd = forward !== (LayoutMirroring.enabled === true);
        page.x = fromEnd ? width : -width;
        slide.restart();
    }

    Loader {
        id: page
        width: root.width
        height: root.height
        sourceComponent: root.pages[root.shownIndex] || null
    }

    NumberAnimation {
        id: slide
        target: page
        property: "x"
        to: 0
        duration: root.duration
        easing.type: Easing.Linear
    }
}
