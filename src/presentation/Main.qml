import QtQuick
import QtQuick.Controls.Basic
import Velorapay

// The window's content: the router's pages, the overlays and the toasts above them. The
// layout mirrors for right-to-left languages; every text follows the language at once.
Rectangle {
    id: root

    required property MyApp app

    color: MyColors.white
    LayoutMirroring.enabled: I18n.isRightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property int fadeMilliseconds: 300

    // Closing the window the keyboard way, from any page.
    Shortcut {
        sequences: AppShortcuts.quit
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    function show(move, routeName) {
        // The splash comes without a transition; every other route fades in.
        const operation = routeName === "SplashRoute" ? StackView.Immediate : StackView.Transition;
        const page = Qt.resolvedUrl(root.app.router.pageOf(routeName));
        if (move === AppRouter.Push)
            pages.push(page, {}, operation);
        else if (move === AppRouter.Replace)
            pages.replace(page, {}, operation);
        else if (move === AppRouter.Reset)
            pages.replace(null, page, {}, operation); // every page gives way
        else
            pages.pop(operation);
    }

    StackView {
        id: pages

        objectName: "routeStack"
        anchors.fill: parent
        Component.onCompleted: root.show(AppRouter.Push, root.app.router.currentRouteName)

        pushEnter: fadeIn
        replaceEnter: fadeIn
        popEnter: null
        pushExit: holdStill
        replaceExit: holdStill
        popExit: fadeOut
    }

    Transition {
        id: fadeIn
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: root.fadeMilliseconds }
    }
    Transition {
        id: fadeOut
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: root.fadeMilliseconds }
    }
    Transition {
        id: holdStill
        PauseAnimation { duration: root.fadeMilliseconds }
    }

    Connections {
        target: root.app.router
        function onMoved(move, routeName) {
            root.show(move, routeName);
        }
    }

    OverlayHost {
        anchors.fill: parent
        transactionPanel: Component {
            TransactionLoading {
            }
        }
    }
    ToastHost {
        anchors.fill: parent
    }
}
