/*
 * Looks up the page's application and passes it to attach().
 */
#include "presentation/screens/page_state.h"

#include "my_app.h"

void PageState::classBegin() {
  if (MyApp* app = MyApp::of(this))
    attach(*app);
}
