/*
 * Keeps the process-wide registry of services, one per role.
 */
#include "platform/platform_services.h"

PlatformServices& PlatformServices::instance() {
  static PlatformServices registry;
  return registry;
}

void PlatformServices::registerService(const QString& role, QObject* service) {
  // Registering a role again replaces its service but keeps its original place in the order.
  if (!services_.contains(role))
    order_.append(role);
  services_.insert(role, service);
}

void PlatformServices::clear() {
  services_.clear();
  order_.clear();
}
