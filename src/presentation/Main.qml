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

    Component {
        id: splashPage
        Splash {}
    }
    Component {
        id: onboardPage
        Onboard {}
    }
    Component {
        id: authPage
        Auth {}
    }
    Component {
        id: userValidationPage
        UserValidation {}
    }
    Component {
        id: userForgetUsermamePage
        UserForgetUsermame {}
    }
    Component {
        id: userForgetPasscodePage
        UserForgetPasscode {}
    }
    Component {
        id: internetConnectionPage
        InternetConnection {}
    }
    Component {
        id: unbuiltPage
        UnbuiltRoutePage {}
    }

    function pageFor(routeName) {
        switch (routeName) {
        case "SplashRoute":
            return splashPage;
        case "OnboardRoute":
            return onboardPage;
        case "AuthRoute":
            return authPage;
        case "UserValidationRoute":
            return userValidationPage;
        case "UserForgetUsermameRoute":
            return userForgetUsermamePage;
        case "UserForgetPasscodeRoute":
            return userForgetPasscodePage;
        case "InternetConnectionRoute":
            return internetConnectionPage;
        default:
            return unbuiltPage;
        }
    }

    function show(move, routeName) {
        // The splash comes without a transition; every other route fades in.
        const operation = routeName === "SplashRoute" ? StackView.Immediate : StackView.Transition;
        const page = pageFor(routeName);
        const properties = page === unbuiltPage ? { routeName: routeName } : {};
        if (move === AppRouter.Push)
            pages.push(page, properties, operation);
        else if (move === AppRouter.Replace)
            pages.replace(page, properties, operation);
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
    }
    ToastHost {
        anchors.fill: parent
    }
}
