/*
 * Records input by sitting around another front end. In pollInput the inner one goes first, then
 * each stick is compared with what was last written and a line is added only on a change; present
 * adds the frame's presses and keys, then hands on to the inner one. Both use the step noted in
 * pollInput, so it must run before present in every frame. The sources and the inner front end are
 * plain pointers and must outlive the recorder.
 */
#include "app/StickRecorder.h"

#include <algorithm>
#include "app/StickFingers.h"
#include "fighter/TouchJoystick.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace ka {

StickRecorder::StickRecorder(const std::filesystem::path& file, std::uint64_t seed,
                             const std::vector<std::pair<std::string, std::string>>& fields,
                             std::vector<const StickFingers*> sources, FrontEnd* inner)
    : out_(file), sources_(std::move(sources)), inner_(inner) {
    writeHeader(out_, seed, fields);
    // Pushes the header out now, so that ready() asked straight after construction also sees a
    // failed write.
    out_.flush();
}

void StickRecorder::writeHeader(std::ostream& out, std::uint64_t seed,
                                const std::vector<std::pair<std::string, std::string>>& fields) {
    out << "# Knockabout sticks, recorded: knockabout --headless --input FILE --steps N plays them again\n";
    out << "seed " << seed << "\n";
    for (const auto& [field, value] : fields) out << "set " << field << "=" << value << "\n";
}

// Closing writes out what is still buffered, and an earlier failure to open or write still shows
// in the result. Call it once: closing a closed file counts as a failure.
bool StickRecorder::finish() {
    out_.close();
    return !out_.fail();
}

std::optional<Vec2> StickRecorder::current(Engine& engine, InputScript::Stick stick) {
    bool& ours = ours_[static_cast<size_t>(stick)];
    // The first source holding the stick wins, so the order of the sources matters.
    for (const StickFingers* source : sources_) {
        if (const std::optional<Vec2>& held = source->held(stick)) {
            ours = true;
            return held;
        }
    }
    // Our finger has just been lifted; the pad learns it later in this frame.
    if (ours) {
        // Reports the stick as released for this one call, instead of reading a pad that still
        // shows the lifted finger; the next call reads the pad again.
        ours = false;
        return std::nullopt;
    }
    GameObject* pad = StickFingers::findPad(engine.scene(), stick);
    const TouchJoystick* reader = pad ? pad->getComponent<TouchJoystick>() : nullptr;
    if (!reader || !reader->IsTouching) return std::nullopt;
    return reader->inputVector.xy();
}

void StickRecorder::pollInput(Engine& engine) {
    // The inner front end must poll first, since the values it gives the sticks in this frame are
    // the ones to record.
    if (inner_) inner_->pollInput(engine);
    // What the sticks are given now is what this frame's steps, from stepCount() on, read.
    for (InputScript::Stick stick : InputScript::kSticks) {
        std::optional<Vec2> value = current(engine, stick);
        std::optional<Vec2>& written = written_[static_cast<size_t>(stick)];
        // Two empty values count as the same, so a stick untouched from the start writes nothing.
        // The coordinates are read only when both values exist, and compared exactly, so the
        // smallest movement gets a line.
        bool same = value.has_value() == written.has_value() && (!value || (value->x == written->x && value->y == written->y));
        if (same) continue;
        InputScript::Change change;
        change.stick = stick;
        change.value = value;
        out_ << engine.stepCount() << " " << InputScript::text(change) << "\n";
        written = value;
    }
    out_.flush();
    // Kept because the count moves on before present runs: in a frame that starts at step 120 and
    // plays two steps, a press is still written at 120.
    frameStep_ = engine.stepCount();
}

// Touches by our own fingers are already in the script as stick lines; written as presses too,
// they would be played twice.
bool StickRecorder::ownsFinger(int fingerId) const {
    for (const StickFingers* source : sources_) {
        if (source->owns(fingerId)) return true;
    }
    return false;
}

void StickRecorder::writePresses(Engine& engine) {
    const Input& input = engine.input();
    Vec2 screen = Canvas::outputSize(engine.scene());
    for (const Touch& touch : input.touches()) {
        bool down = touch.phase == TouchPhase::Began;
        bool up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
        // Only the start and end of a touch are written, not its moves. The size test also guards
        // the divisions below.
        if ((!down && !up) || ownsFinger(touch.fingerId) || screen.x <= 0 || screen.y <= 0) continue;
        InputScript::Change change;
        change.kind = down ? InputScript::Kind::Press : InputScript::Kind::Release;
        // Stored as a fraction of the screen, so it doesn't depend on the window's size: x 480 of
        // 1920 becomes 0.25, and a point outside is pulled to the edge.
        change.at = {std::clamp(touch.position.x / screen.x, 0.0f, 1.0f), std::clamp(touch.position.y / screen.y, 0.0f, 1.0f)};
        out_ << frameStep_ << " " << InputScript::text(change) << "\n";
    }
    InputScript::Change key;
    key.kind = InputScript::Kind::Key;
    if (input.backArrived()) {
        key.key = "back";
        out_ << frameStep_ << " " << InputScript::text(key) << "\n";
    }
    for (const char* hotKey : {"P", "F1", "F3"}) {
        if (!input.keys().wentDown(Keys::fromName(hotKey))) continue;
        key.key = hotKey;
        out_ << frameStep_ << " " << InputScript::text(key) << "\n";
    }
}

void StickRecorder::present(Engine& engine) {
    writePresses(engine);
    out_.flush();
    if (inner_) inner_->present(engine);
}

}  // namespace ka
