#pragma once

// A coin display (the balance on a screen, the claim overlay's counter). It registers with the
// wallet each time it is enabled, one entry per display; registering a flight target again
// moves it to the end of the list (the end is where flying coins go). Destroying it removes
// it, whichever goes first.

#include <memory>
#include <vector>

namespace tt::economy {

class CoinDisplay;

namespace detail {
struct CoinDisplayList {
    std::vector<CoinDisplay*> displays;
};
}  // namespace detail

class CoinDisplay {
public:
    CoinDisplay() = default;
    CoinDisplay(const CoinDisplay&) = delete;
    CoinDisplay& operator=(const CoinDisplay&) = delete;
    virtual ~CoinDisplay() { unregister(); }

    // Draw `value` as the balance.
    virtual void ShowCoin(int value) = 0;

private:
    friend class DataCoinManager;
    void unregister() {
        if (auto list = registeredIn.lock()) std::erase(list->displays, this);
        registeredIn.reset();
    }
    std::weak_ptr<detail::CoinDisplayList> registeredIn;
};

}  // namespace tt::economy
