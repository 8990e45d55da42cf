/*
 * Accepts a host by its length, first character and alphabet alone, without looking it up.
 */
#include "platform/net/NetAddress.h"

namespace ka {

bool NetAddress::validHost(std::string_view host) {
    if (host.empty() || host.size() > kMaxHostLength || host.front() == '-' || host.front() == '.') return false;
    for (char c : host) {
        // Plain ASCII ranges: the locale has no say, and the bytes of a UTF-8 letter are refused.
        bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit && c != '-' && c != '.') return false;
    }
    return true;
}

}  // namespace ka
