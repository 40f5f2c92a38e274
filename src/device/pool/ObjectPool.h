#pragma once

// One template's pool: copies are made by the template's factory, named like name_00, and
// reused last-returned-first. The pool owns every copy it made, in the stack or handed out.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/pool/Poolable.h"

namespace tt::device {

class PoolTemplate {
public:
    using Factory = std::function<std::unique_ptr<Poolable>()>;
    PoolTemplate(std::string name, Factory factory)
        : templateName(std::move(name)), make(std::move(factory)) {}

    const std::string& name() const { return templateName; }
    std::unique_ptr<Poolable> create() const { return make ? make() : nullptr; }

private:
    std::string templateName;
    Factory make;
};

class ObjectPool {
public:
    static constexpr std::size_t kInitialCapacity = 3;

    explicit ObjectPool(const PoolTemplate& from);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    // An instance, reset and placed (onTake). None, with an error line, when the template
    // makes none (no factory, or one that gives nothing).
    Poolable* Spawn(const PoolPlacement& at = {});
    // Takes a handed-out instance of this pool back (onReturn). Returning one twice, or
    // one of another pool, is refused (false) so no instance is ever handed out twice.
    bool Despawn(Poolable& instance);

    // The container's name: the template's name followed by "_pool".
    const std::string& containerName() const { return container; }
    int counter() const { return created; }
    std::size_t resting() const { return stack.size(); }
    // Copies that exist (handed out or resting); destroyed ones are dropped at the next Spawn.
    std::size_t size() const { return owned.size(); }

private:
    const PoolTemplate& source;
    std::string container;
    std::vector<Poolable*> stack;
    std::vector<std::unique_ptr<Poolable>> owned;
    int created = 0;
};

}  // namespace tt::device
