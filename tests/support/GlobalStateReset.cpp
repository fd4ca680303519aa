// Every test starts from the same app-wide state, whatever the test before it left: no
// back handlers, no pause hold and no profile hooks. Fixtures still clear what their own
// members feed before those members go.
#include "Application.hpp"
#include "messages/PlayPauseHold.hpp"
#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

namespace {

class GlobalStateReset : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        game::NavigationStack::clear();
        game::PlayPauseHold::reset();
        game::Application::hooks = {};
    }
};

// Registered before the runner's main starts the tests; the runner owns it from here.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new GlobalStateReset);
    return true;
}();

} // namespace
