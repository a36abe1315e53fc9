#pragma once

#include "my_app.h"

#include <memory>

// The view model a page's state makes for its page and owns for as long as the page lives,
// built by make(MyApp&) from the running application. Null while no application runs (a page
// loaded on its own, as the screenshot tool does).
template <class ViewModel, class Make> std::unique_ptr<ViewModel> pageViewModel(Make make) {
  MyApp* app = MyApp::instance();
  if (!app)
    return nullptr;
  return make(*app);
}
