#pragma once

// The whole window as the program mounts it: the application object, the router's pages,
// the toasts and overlays, against a backend on loopback.

#include "api/api_test_fixture.h"
#include "data/api/network_images.h"
#include "my_app.h"
#include "support/scripted_connectivity.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

class AppWindowFixture : public ApiFixture {
protected:
  void SetUp() override {
    ApiFixture::SetUp();
    PlatformServices::instance().registerService(PlatformServices::Connectivity, &connectivity);
    app = std::make_unique<MyApp>(&connectivity, std::make_unique<Repository>());
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    NetworkImages::install(*view.engine());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1400, 900);
    view.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(app.get())}});
  }
  void TearDown() override {
    view.setSource({});
    app.reset();
    ApiFixture::TearDown();
  }

  void open() {
    view.setSource(QUrl(QStringLiteral("qrc:/Velorapay/presentation/Main.qml")));
    ASSERT_EQ(view.status(), QQuickView::Ready) << view.errors().value(0).toString().toStdString();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
  }

  // The page on top of the route stack.
  QQuickItem* shownPage() const {
    auto* stack = view.rootObject()->findChild<QQuickItem*>(QStringLiteral("routeStack"));
    return stack ? stack->property("currentItem").value<QQuickItem*>() : nullptr;
  }
  bool pageShown(const QString& objectName) const {
    QQuickItem* page = shownPage();
    return page && page->objectName() == objectName && page->opacity() == 1.0;
  }
  // Looks through the visual tree as well: some controls (a tab bar's buttons) are not
  // QObject children of the item that shows them.
  QQuickItem* item(const QString& objectName) const {
    if (auto* found = view.rootObject()->findChild<QQuickItem*>(objectName))
      return found;
    return findInTree(view.rootObject(), objectName);
  }
  static QQuickItem* findInTree(QQuickItem* root, const QString& objectName) {
    for (QQuickItem* child : root->childItems()) {
      if (child->objectName() == objectName)
        return child;
      if (QQuickItem* found = findInTree(child, objectName))
        return found;
    }
    return nullptr;
  }
  // Lays the window out and draws it, as its next frame would: after a resize, a click then
  // lands where the new layout puts its target, however slow the build.
  void settle() { view.grabWindow(); }
  void click(const QString& objectName) {
    QQuickItem* button = item(objectName);
    ASSERT_TRUE(button && button->isVisible()) << objectName.toStdString();
    const QPointF centre = button->mapToScene({button->width() / 2, button->height() / 2});
    QTest::mouseClick(&view, Qt::LeftButton, {}, centre.toPoint());
  }
  // Clicks into the field and types the text.
  void type(const QString& fieldObjectName, const QString& text) {
    QQuickItem* field = item(fieldObjectName);
    ASSERT_TRUE(field) << fieldObjectName.toStdString();
    auto* input = field->property("field").value<QQuickItem*>();
    ASSERT_TRUE(input) << fieldObjectName.toStdString();
    input->forceActiveFocus();
    for (const QChar character : text)
      QTest::keyClick(&view, character.toLatin1());
  }

  ScriptedConnectivity connectivity;
  std::unique_ptr<MyApp> app;
  QQuickView view;
};
