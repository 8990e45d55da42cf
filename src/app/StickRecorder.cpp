#include "app/StickRecorder.h"

#include <charconv>
#include "app/StickFingers.h"
#include "fighter/TouchJoystick.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ka {

StickRecorder::StickRecorder(const std::filesystem::path& file, std::uint64_t seed,
                             const std::vector<std::pair<std::string, std::string>>& fields,
                             std::vector<const StickFingers*> sources, FrontEnd* inner)
    : out_(file), sources_(std::move(sources)), inner_(inner) {
    out_ << "# Knockabout sticks, recorded: knockabout --headless --input FILE --steps N plays them again\n";
    out_ << "seed " << seed << "\n";
    for (const auto& [field, value] : fields) out_ << "set " << field << "=" << value << "\n";
    out_.flush();
}

bool StickRecorder::finish() {
    out_.close();
    return !out_.fail();
}

std::string StickRecorder::exact(float value) {
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

std::optional<Vec2> StickRecorder::current(Engine& engine, InputScript::Stick stick) {
    bool& ours = ours_[static_cast<size_t>(stick)];
    for (const StickFingers* source : sources_) {
        if (const std::optional<Vec2>& held = source->held(stick)) {
            ours = true;
            return held;
        }
    }
    // Our finger has just been lifted; the pad learns it later in this frame.
    if (ours) {
        ours = false;
        return std::nullopt;
    }
    GameObject* pad = StickFingers::findPad(engine.scene(), stick);
    const TouchJoystick* reader = pad ? pad->getComponent<TouchJoystick>() : nullptr;
    if (!reader || !reader->IsTouching) return std::nullopt;
    return reader->inputVector.xy();
}

void StickRecorder::pollInput(Engine& engine) {
    if (inner_) inner_->pollInput(engine);
    // What the sticks are given now is what this frame's steps, from stepCount() on, read.
    for (InputScript::Stick stick : InputScript::kSticks) {
        std::optional<Vec2> value = current(engine, stick);
        std::optional<Vec2>& written = written_[static_cast<size_t>(stick)];
        bool same = value.has_value() == written.has_value() && (!value || (value->x == written->x && value->y == written->y));
        if (same) continue;
        out_ << engine.stepCount() << " " << InputScript::name(stick);
        if (value) out_ << " " << exact(value->x) << " " << exact(value->y) << "\n";
        else out_ << " up\n";
        written = value;
    }
    out_.flush();
}

void StickRecorder::present(Engine& engine) {
    if (inner_) inner_->present(engine);
}

}  // namespace ka
