/*
 * Holds the shared map in a function-local static, built on first use.
 */
#include "utilities/instance_registry.h"

std::unordered_map<std::type_index, std::shared_ptr<void>>& InstanceRegistry::entries() {
  static std::unordered_map<std::type_index, std::shared_ptr<void>> map;
  return map;
}

void InstanceRegistry::reset() {
  entries().clear();
}
