/*
 * Builds one SessionEvents on first use and returns it from then on.
 */
#include "data/api/session_events.h"

SessionEvents& SessionEvents::instance() {
  static SessionEvents events;
  return events;
}
