#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ka {

// An event of a control: starts with no handler; raising it calls each handler added, in order.
template <class Args>
class PublisherEvent {
public:
    using Handler = std::function<void(const Args&)>;

    void add(Handler handler) { handlers_.push_back(std::move(handler)); }
    void raise(const Args& args) const {
        for (const Handler& handler : handlers_) handler(args);
    }
    size_t handlerCount() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

struct SDKInitListenerEventArgs {
    int paramInt = 0;
    std::string paramString;
};

struct AdListenerEventAgr {
    std::string adsType;
    std::string param;
    std::string error;
};

}  // namespace ka
