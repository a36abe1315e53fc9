import Velorapay

// The dashboard's "Transactions" page; its screen comes with its own issue.
DashboardPagePlaceholder {
    title: "Transactions"
    pageName: "Transactions"
}
