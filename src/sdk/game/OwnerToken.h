#pragma once

// Lifetime tokens: delayed callbacks, signal listeners and pooled views bind to an owner
// and are dropped once that owner is gone. A scene node (or any object) holds an OwnerToken;
// whoever wants to know whether it still exists keeps an OwnerRef.

#include <memory>

namespace tt::sdk {

class OwnerRef;

// Held by the owner. Destroying it, or calling renew(), ends its current life:
// every OwnerRef taken before then reports the owner as gone.
class OwnerToken {
public:
    OwnerToken() : life(std::make_shared<char>(0)) {}
    OwnerToken(const OwnerToken&) = delete;
    OwnerToken& operator=(const OwnerToken&) = delete;
    OwnerToken(OwnerToken&&) noexcept = default;
    OwnerToken& operator=(OwnerToken&&) noexcept = default;

    OwnerRef ref() const;
    // A fresh life: what was bound to the old one is dropped (used when a pooled object
    // is returned, or a routine is stopped).
    void renew() { life = std::make_shared<char>(0); }

private:
    friend class OwnerRef;
    std::shared_ptr<char> life;
};

// A weak reference to an owner. A default OwnerRef means "no owner": it never expires,
// which is what a delayed call without owner wants.
class OwnerRef {
public:
    OwnerRef() = default;

    bool hasOwner() const { return bound; }
    // True when there is no owner, or the owner's life this ref was taken from goes on.
    bool alive() const { return !bound || !life.expired(); }

private:
    friend class OwnerToken;
    explicit OwnerRef(const std::shared_ptr<char>& owner) : life(owner), bound(true) {}
    std::weak_ptr<char> life;
    bool bound = false;
};

inline OwnerRef OwnerToken::ref() const {
    return OwnerRef(life);
}

}  // namespace tt::sdk
