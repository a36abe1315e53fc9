import Velorapay

// The dashboard's "Settings" page, opened for a wallet type; its screen comes with its own
// issue.
DashboardPagePlaceholder {
    required property string walletType

    title: "Settings"
    pageName: "Settings"
    arguments: ({ walletType: walletType })
}
