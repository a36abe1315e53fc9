import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velorapay

// One coin's details in place of the market list: the back arrow, the coin's picture, price
// and 24-hour change with the period selector, the chart with its figures, and the "About"
// text cut to five lines until "Read more". Pulling it down past its top reads it again.
Flickable {
    id: root

    required property MarketViewModel viewModel
    readonly property var details: viewModel.details

    objectName: "marketDetails"
    contentHeight: column.implicitHeight + 2 * Scaled.h(24)
    clip: true
    boundsBehavior: Flickable.DragOverBounds
    onDragEnded: if (contentY < -Scaled.h(80)) root.viewModel.refresh()
    ScrollBar.vertical: ScrollBar {}

    ColumnLayout {
        id: column
        x: Scaled.w(24)
        y: Scaled.h(24)
        width: root.width - 2 * Scaled.w(24)
        spacing: Scaled.h(20)

        RowLayout {
            spacing: Scaled.w(12)
            ToolButton {
                id: back
                objectName: "marketBack"
                icon.source: "qrc:/assets/images/back_arrow.png"
                icon.width: 24
                icon.height: 24
                icon.color: MyColors.neutralGrey700
                // The arrow points back along the reading direction.
                transform: Scale {
                    origin.x: 20
                    xScale: back.LayoutMirroring.enabled ? -1 : 1
                }
                Accessible.name: I18n.t("Back")
                Accessible.onPressAction: clicked()
                onClicked: root.viewModel.closeDetails()
            }
            DefaultText {
                content: I18n.t("Market")
                style: AppStyles.heading06Bold.withColor(MyColors.neutralGrey900)
                Accessible.role: Accessible.Heading
            }
        }

        RowLayout {
            visible: root.viewModel.hasDetails
            Layout.fillWidth: true
            spacing: Scaled.w(16)

            CoinPicture {
                Layout.preferredWidth: 56
                Layout.preferredHeight: 56
                currency: ({ icon: root.details.image || "", coin: root.details.name || "", isToken: false, badge: "" })
            }
            ColumnLayout {
                spacing: 4
                RowLayout {
                    spacing: Scaled.w(12)
                    DefaultText {
                        objectName: "detailsPrice"
                        content: root.details.price || ""
                        capitalise: false
                        style: AppStyles.heading05Bold.withColor(MyColors.neutralGrey900)
                    }
                    Image {
                        source: root.details.falling ? "qrc:/assets/images/red_vector.png" : "qrc:/assets/images/green-vector.png"
                        Layout.preferredWidth: 14
                        Layout.preferredHeight: 14
                        Accessible.ignored: true
                    }
                    DefaultText {
                        objectName: "detailsChange"
                        content: root.details.change || ""
                        capitalise: false
                        style: AppStyles.paragraph02SemiBold.withColor(root.details.falling ? MyColors.errorRed600 : MyColors.successGreen700)
                    }
                }
                DefaultText {
                    objectName: "detailsName"
                    content: root.details.name || ""
                    capitalise: false
                    style: AppStyles.paragraph02.withColor(MyColors.neutralGrey600)
                }
            }
            Item {
                Layout.fillWidth: true
            }
            GraphFilterSection {
                viewModel: root.viewModel
            }
        }

        CoinsGraph {
            visible: root.viewModel.hasDetails
            Layout.fillWidth: true
            viewModel: root.viewModel
        }

        ColumnLayout {
            visible: root.viewModel.hasDetails && (root.details.description || "") !== ""
            Layout.fillWidth: true
            spacing: Scaled.h(8)

            DefaultText {
                content: I18n.t("About") + " " + (root.details.name || "")
                capitalise: false
                style: AppStyles.heading06Bold.withColor(MyColors.neutralGrey900)
                Accessible.role: Accessible.Heading
            }
            DefaultText {
                id: description
                objectName: "detailsDescription"
                Layout.fillWidth: true
                content: root.details.description || ""
                capitalise: false
                wrapMode: Text.WordWrap
                maximumLineCount: root.viewModel.descriptionExpanded ? 100000 : 5
                elide: Text.ElideRight
                style: AppStyles.paragraph02.withColor(MyColors.neutralGrey700)
            }
            TextLink {
                objectName: "detailsReadMore"
                // Only when the five lines really cut the text.
                visible: description.truncated && !root.viewModel.descriptionExpanded
                text: I18n.t("Read more")
                onClicked: root.viewModel.expandDescription()
            }
        }
    }
}
