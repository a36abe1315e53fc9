import Velorapay

// The dashboard's "Market" page; its screen comes with its own issue.
DashboardPagePlaceholder {
    title: "Market"
    pageName: "Market"
}
