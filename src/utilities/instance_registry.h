#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

// The process-wide single-instance registry: at most one instance per type, for view
// models that several pages share. Used on the user-interface thread only. Instances are
// shared: a page that still holds one keeps it alive after a reset.
class InstanceRegistry {
public:
  template <class T> static void registerInstance(std::shared_ptr<T> instance) {
    entries()[std::type_index(typeid(T))] = std::move(instance);
  }

  template <class T> static std::shared_ptr<T> lookup() {
    const auto it = entries().find(std::type_index(typeid(T)));
    return it == entries().end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }

  template <class T> static bool contains() { return entries().contains(std::type_index(typeid(T))); }

  // The registered instance, or a new one from create() that is registered first.
  template <class T, class Create> static std::shared_ptr<T> lookupOrCreate(Create&& create) {
    if (auto existing = lookup<T>())
      return existing;
    std::shared_ptr<T> created = create();
    registerInstance<T>(created);
    return created;
  }

  // Forgets every instance, so that shared view models start afresh.
  static void reset();

private:
  static std::unordered_map<std::type_index, std::shared_ptr<void>>& entries();
};
