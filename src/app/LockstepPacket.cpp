/*
 * Packs lockstep packets into bytes, checks and unpacks them on arrival, and rounds stick values
 * to the small integers that travel. write lays out version, type and body, and parse walks the
 * same layout through Reader, giving up at the first broken rule with its target perhaps half
 * filled. putStep pairs with Reader::step and putStick with Reader::stick, so a layout change on
 * one side needs the same change on the other.
 */
#include "app/LockstepPacket.h"

#include <cmath>
#include "platform/net/NetLink.h"

namespace ka {
namespace {

// A sticks packet with a world hash has a type of its own: no flags byte on every packet.
constexpr std::uint8_t kSticksWithHash = 4;
constexpr std::uint8_t kMoveHeld = 1;
constexpr std::uint8_t kWeaponHeld = 2;

// Walks a span it does not own, so the bytes must outlive it. Once nothing is left, byte() returns
// false and leaves its target alone.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool byte(std::uint8_t& value) {
        if (at_ >= bytes_.size()) return false;
        value = bytes_[at_++];
        return true;
    }
    // A variable-length integer of at most kMaxStep.
    bool step(std::uint32_t& value) {
        // The low seven bits come first and a set top bit means more follow: 0xAC 0x02 gives 44 +
        // (2 << 7) = 300. A fifth byte that still asks for more is refused.
        value = 0;
        for (int shift = 0; shift <= 28; shift += 7) {
            std::uint8_t b = 0;
            if (!byte(b)) return false;
            value |= static_cast<std::uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80)) return value <= LockstepPacket::kMaxStep;
        }
        return false;
    }
    bool stick(SideSticks::Stick& stick) {
        std::uint8_t x = 0, y = 0;
        if (!byte(x) || !byte(y)) return false;
        // Called just for sticks whose held bit is set, hence the fixed true. The check refuses
        // pairs like 100, 100: 20000 is over 127 * 127 = 16129.
        stick = {true, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
        return SideSticks::valid(stick);
    }
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(at_); }
    bool done() const { return at_ == bytes_.size(); }
    // Checks no bounds: the caller must first compare n with rest(), as parse does for the header
    // text.
    void skip(std::size_t n) { at_ += n; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

void putStep(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // The body runs before the test so that zero still takes one byte.
    do {
        std::uint8_t b = value & 0x7f;
        value >>= 7;
        out.push_back(value ? b | 0x80 : b);
    } while (value);
}

void putStick(std::vector<std::uint8_t>& out, const SideSticks::Stick& stick) {
    out.push_back(static_cast<std::uint8_t>(stick.x));
    out.push_back(static_cast<std::uint8_t>(stick.y));
}

bool readSticks(Reader& in, LockstepPacket& out, bool withHash) {
    // The first step travels as its distance from the acknowledged one (both lie near the step
    // both sides play), folded so that small distances either way take one byte.
    std::uint32_t folded = 0;
    if (!in.step(out.ack) || !in.step(folded)) return false;
    // Even values go forward and odd ones back: 0, 1, 2, 3 stand for 0, -1, 1, -2, so ack 100 with
    // folded 3 gives 98. Signed 64-bit arithmetic lets a start before step 0 show as negative
    // instead of wrapping.
    std::int64_t first = std::int64_t{out.ack} + ((folded & 1) ? -std::int64_t{folded >> 1} - 1 : std::int64_t{folded >> 1});
    if (first < 0 || first > LockstepPacket::kMaxStep) return false;
    out.first = static_cast<std::uint32_t>(first);
    out.hash.reset();
    if (withHash) {
        LockstepPacket::Hash hash;
        if (!in.step(hash.step) || hash.step == 0 || hash.step % LockstepPacket::kHashEvery != 0) return false;
        for (int i = 0; i < 8; ++i) {
            std::uint8_t b = 0;
            if (!in.byte(b)) return false;
            hash.value |= static_cast<std::uint64_t>(b) << (8 * i);
        }
        out.hash = hash;
    }
    // Runs of equal steps fill the rest of the packet.
    out.stickCount = 0;
    while (!in.done()) {
        std::uint32_t length = 0;
        std::uint8_t held = 0;
        // stickCount never exceeds kMaxSticks, so the subtraction cannot wrap. With 120 sticks
        // read, a run of 8 fits and one of 9 is refused before it can overrun the array.
        if (!in.step(length) || length == 0 || length > LockstepPacket::kMaxSticks - out.stickCount) return false;
        if (!in.byte(held) || (held & ~(kMoveHeld | kWeaponHeld))) return false;
        SideSticks sticks;
        if ((held & kMoveHeld) && !in.stick(sticks.move)) return false;
        if ((held & kWeaponHeld) && !in.stick(sticks.weapon)) return false;
        for (std::uint32_t i = 0; i < length; ++i) out.sticks[out.stickCount++] = sticks;
    }
    return out.first + out.stickCount <= LockstepPacket::kMaxStep;
}

bool printable(std::span<const std::uint8_t> text) {
    for (std::uint8_t c : text) {
        if ((c < 0x20 && c != '\n') || c >= 0x7f) return false;
    }
    return true;
}

}  // namespace

SideSticks::Stick SideSticks::quantize(const std::optional<Vec2>& value) {
    if (!value) return {};
    auto units = [](float v) {
        // NaN and infinity become 0; the clamp then keeps the result within a signed byte and the
        // loop below short.
        float scaled = std::isfinite(v) ? v * kUnitsPerValue : 0.0f;
        return static_cast<int>(std::lround(std::fmax(-kReach, std::fmin(kReach, scaled))));
    };
    int x = units(value->x), y = units(value->y);
    // Rounding may carry a full-reach diagonal just past the reach: pull the longer one in.
    while (x * x + y * y > kReach * kReach) {
        int& longer = std::abs(x) >= std::abs(y) ? x : y;
        longer -= longer > 0 ? 1 : -1;
    }
    return {true, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
}

std::optional<Vec2> SideSticks::value(const Stick& stick) {
    if (!stick.held) return std::nullopt;
    return Vec2{stick.x / kUnitsPerValue, stick.y / kUnitsPerValue};
}

bool SideSticks::valid(const Stick& stick) {
    int x = stick.x, y = stick.y;
    return x >= -kReach && y >= -kReach && x * x + y * y <= kReach * kReach;
}

bool LockstepPacket::parse(std::span<const std::uint8_t> bytes, LockstepPacket& out) {
    if (bytes.size() < 2 || bytes.size() > NetLink::kMaxPacketBytes) return false;
    Reader in(bytes);
    std::uint8_t version = 0, type = 0;
    // The size check above guarantees these two bytes, so the results need no test.
    in.byte(version);
    in.byte(type);
    if (version != kVersion) return false;
    // Type 4 has no enumerator, so it is caught before the switch and reported as Sticks with hash
    // set.
    if (type == kSticksWithHash) {
        if (!readSticks(in, out, true)) return false;
        out.type = Type::Sticks;
        return true;
    }
    switch (static_cast<Type>(type)) {
        case Type::Header: {
            std::uint32_t length = 0;
            if (!in.step(length) || length > kMaxHeaderBytes || length != in.rest().size() || !printable(in.rest())) {
                return false;
            }
            out.header.assign(in.rest().begin(), in.rest().end());
            in.skip(length);
            break;
        }
        case Type::Sticks:
            if (!readSticks(in, out, false)) return false;
            break;
        case Type::Bye: {
            std::uint8_t reason = 0;
            if (!in.byte(reason) || reason > static_cast<std::uint8_t>(ByeReason::Parted)) return false;
            out.reason = static_cast<ByeReason>(reason);
            out.partedAt = 0;
            if (out.reason == ByeReason::Parted && (!in.step(out.partedAt) || out.partedAt == 0 || out.partedAt % kHashEvery != 0)) {
                return false;
            }
            break;
        }
        default: return false;
    }
    out.type = static_cast<Type>(type);
    return in.done();
}

void LockstepPacket::write(std::vector<std::uint8_t>& out) const {
    out.clear();
    out.push_back(kVersion);
    // A set hash alone turns type 2 into 4. No ranges are checked here: stickCount must already
    // fit the array.
    out.push_back(type == Type::Sticks && hash ? kSticksWithHash : static_cast<std::uint8_t>(type));
    switch (type) {
        case Type::Header:
            putStep(out, static_cast<std::uint32_t>(header.size()));
            out.insert(out.end(), header.begin(), header.end());
            break;
        case Type::Sticks: {
            putStep(out, ack);
            std::int64_t distance = std::int64_t{first} - std::int64_t{ack};
            // The inverse of the folding in readSticks: a distance of -2 becomes 3.
            putStep(out, static_cast<std::uint32_t>(distance >= 0 ? 2 * distance : -2 * distance - 1));
            if (hash) {
                putStep(out, hash->step);
                for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(hash->value >> (8 * i)));
            }
            for (std::size_t i = 0; i < stickCount;) {
                // Three equal steps and then a different one go out as runs of 3 and 1.
                std::size_t end = i + 1;
                while (end < stickCount && sticks[end] == sticks[i]) ++end;
                const SideSticks& s = sticks[i];
                putStep(out, static_cast<std::uint32_t>(end - i));
                out.push_back((s.move.held ? kMoveHeld : 0) | (s.weapon.held ? kWeaponHeld : 0));
                if (s.move.held) putStick(out, s.move);
                if (s.weapon.held) putStick(out, s.weapon);
                i = end;
            }
            break;
        }
        case Type::Bye:
            out.push_back(static_cast<std::uint8_t>(reason));
            if (reason == ByeReason::Parted) putStep(out, partedAt);
            break;
    }
}

}  // namespace ka
