import Velorapay

// The dashboard's "Community" page; its screen comes with its own issue.
DashboardPagePlaceholder {
    title: "Community"
    pageName: "Community"
}
