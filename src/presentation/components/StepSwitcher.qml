import QtQuick
import Velorapay

// Shows one page of `pages` at a time and slides to another when `currentIndex` changes,
// over `duration` ms with a linear curve: the page on show slides out as the next slides in.
// The user cannot swipe it; the steps move it. A page exists only while it is on show or
// sliding, so each step page starts afresh when the switcher reaches it.
Item {
    id: root

    property int currentIndex: 0
    property int duration: 900
    property var pages: [] // the step pages, as Components

    property int shownIndex: currentIndex
    // The two slots take turns holding the page on show.
    property Loader front: first
    property Loader back: second

    clip: true

    Component.onCompleted: front.sourceComponent = pages[shownIndex] || null

    onCurrentIndexChanged: {
        const forward = currentIndex > shownIndex;
        shownIndex = currentIndex;
        slide.complete();
        // A later page comes in from the reading direction's end, an earlier one from its start.
        const fromEnd = forward !== (LayoutMirroring.enabled === true);
        const leaving = front;
        front = back;
        back = leaving;
        front.x = fromEnd ? width : -width;
        front.sourceComponent = pages[shownIndex] || null;
        leavingTo.to = fromEnd ? -width : width;
        slide.restart();
    }

    Loader {
        id: first
        width: root.width
        height: root.height
    }
    Loader {
        id: second
        width: root.width
        height: root.height
    }

    ParallelAnimation {
        id: slide
        NumberAnimation {
            target: root.front
            property: "x"
            to: 0
            duration: root.duration
            easing.type: Easing.Linear
        }
        NumberAnimation {
            id: leavingTo
            target: root.back
            property: "x"
            duration: root.duration
            easing.type: Easing.Linear
        }
        onFinished: {
            root.back.sourceComponent = null;
            root.back.x = 0;
        }
    }
}
