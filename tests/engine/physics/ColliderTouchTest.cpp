// Touch targets: one that throws (anything) is logged with what threw, and the other targets of the
// object still hear the touch go down and up.

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/physics/ColliderTouch.h"
#include "engine/log/Log.h"
#include "physics/PhysicsTestSupport.h"

namespace physicstest {
namespace {

// Appends each call to a list that several targets can share, so one comparison shows both which
// targets heard the touch and in what order. The two callbacks differ just in their word and phase
// number, and a throw follows when the phase equals throwsOn.
class Target : public engine::Behaviour, public engine::ITouchTarget {
public:
    std::vector<std::string>* heard = nullptr;
    std::string name;
    int throwsOn = 0; // 0 never, 1 on down, 2 on up
    bool throwsText = false;

    void OnTouchDown() override { Hear("down", 1); }
    void OnTouchUp() override { Hear("up", 2); }

private:
    void Hear(const char* what, int phase) {
        // Noted before the throw: "first down" is expected in the list even in the cases where
        // that very call throws.
        heard->push_back(name + " " + what);
        if (throwsOn != phase) return;
        // A const char* is not a std::exception, so a handler for that type alone would let this
        // one through.
        if (throwsText) throw "plain text";
        throw std::runtime_error("broken target");
    }
};

class ColliderTouchTest : public PhysicsScene {};

TEST_F(ColliderTouchTest, TargetThatThrowsIsLoggedAndTheOthersStillHearTheTouch) {
    struct Case {
        const char* name;
        int throwsOn;
        bool throwsText;
        const char* logged;
    };
    const Case cases[] = {
        {"throws on down", 1, false, "Touch target OnTouchDown on 'Button' threw: broken target"},
        {"throws on up", 2, false, "Touch target OnTouchUp on 'Button' threw: broken target"},
        {"throws a string", 1, true, "Touch target OnTouchDown on 'Button' threw: plain text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture capture;
        std::vector<std::string> heard;
        auto& button = Wall({0, 0, 5}, {1, 1, 1}, "Button");
        auto& first = button.AddComponent<Target>();
        auto& second = button.AddComponent<Target>();
        // The list dies with this loop pass while the targets keep pointing at it, so they must
        // not be touched again later.
        first.heard = second.heard = &heard;
        first.name = "first";
        second.name = "second";
        first.throwsOn = c.throwsOn;
        first.throwsText = c.throwsText;

        EXPECT_TRUE(engine.GetModule<engine::ColliderTouch>().Touch("Button"));
        EXPECT_EQ(heard, (std::vector<std::string>{"first down", "second down", "first up", "second up"}));
        // One throw per case, so one entry: the phase that went well must log nothing.
        EXPECT_EQ(capture.Sink().Count(engine::LogLevel::Exception), 1u);
        EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Exception, c.logged));
        button.SetActive(false); // out of the way of the next case
    }
}

} // namespace
} // namespace physicstest
