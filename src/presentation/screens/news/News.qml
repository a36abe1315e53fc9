import Velorapay

// The dashboard's "News" page; its screen comes with its own issue.
DashboardPagePlaceholder {
    title: "News"
    pageName: "News"
}
