#pragma once

#include "my_app.h"
#include "utilities/instance_registry.h"

#include <memory>

// The view model of type ViewModel that pages share: the one in the single-instance
// registry, or one made by make(MyApp&) and registered first. Null while no application
// runs (a page loaded on its own, as the screenshot tool does).
template <class ViewModel, class Make> std::shared_ptr<ViewModel> sharedViewModel(Make make) {
  MyApp* app = MyApp::instance();
  if (!app)
    return nullptr;
  return InstanceRegistry::lookupOrCreate<ViewModel>([&] { return make(*app); });
}
