import Velorapay

// The dashboard's "Contacts" page; its screen comes with its own issue.
DashboardPagePlaceholder {
    title: "Contacts"
    pageName: "Contacts"
}
