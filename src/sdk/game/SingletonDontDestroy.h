#pragma once

// Base of the game's persistent managers: each T has at most one live instance, reached
// through Instance(). Construction is explicit: the app creates each manager once, in its
// start-up order; tests create fresh ones. A manager never creates itself on demand.

#include <mutex>
#include <string>
#include <typeinfo>

#include "sdk/game/GameLog.h"

namespace tt::sdk {

std::string readableTypeName(const std::type_info& type);

template <class T>
class SingletonDontDestroy {
public:
    // The one T; none before it is created, or once it was destroyed at quit (with a warning).
    static T* Instance() {
        std::lock_guard guard(lock());
        if (quitting()) {
            GameLog::Warning(
                "[Singleton] Instance '" + readableTypeName(typeid(T)) +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        return static_cast<T*>(instance());
    }

    static bool applicationIsQuitting() {
        std::lock_guard guard(lock());
        return quitting();
    }

    SingletonDontDestroy(const SingletonDontDestroy&) = delete;
    SingletonDontDestroy& operator=(const SingletonDontDestroy&) = delete;

protected:
    // The first live instance serves; a second one is an error and is never handed out.
    // Creating a manager starts a new life of T, so a test can make a fresh one after a quit.
    SingletonDontDestroy() {
        std::lock_guard guard(lock());
        if (instance() != nullptr) {
            GameLog::Error("[Singleton] Something went really wrong  - there should never be more "
                           "than 1 singleton! "
                           "Reopening the scene might fix it.");
            return;
        }
        instance() = this;
        quitting() = false;
    }

    ~SingletonDontDestroy() {
        std::lock_guard guard(lock());
        if (instance() == this) {
            instance() = nullptr;
            quitting() = true;
        }
    }

private:
    static std::mutex& lock() {
        static std::mutex guard;
        return guard;
    }
    // Kept as the base pointer: the cast to T is made only once T is fully built.
    static SingletonDontDestroy*& instance() {
        static SingletonDontDestroy* one = nullptr;
        return one;
    }
    static bool& quitting() {
        static bool flag = false;
        return flag;
    }
};

}  // namespace tt::sdk
