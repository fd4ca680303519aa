/*
 * Checks how work run through UncaughtErrorHook ends when it throws. run returns true after a
 * normal finish and false after a throw; the error goes to the handler, or to the log when none is
 * set. A handler that throws must not let its own error out of run either, and the first error is
 * then logged.
 */
#include "platform/runtime/UncaughtErrorHook.hpp"

#include "platform/runtime/Log.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using platform::UncaughtError;
using platform::UncaughtErrorHook;

TEST(UncaughtErrorHook, PassesErrorsToHandlerAndKeepsGoing) {
    UncaughtErrorHook hook;
    std::vector<UncaughtError> seen;
    hook.setHandler([&](const UncaughtError& e) { seen.push_back(e); });

    EXPECT_TRUE(hook.run([] {}));
    EXPECT_FALSE(hook.run([] { throw std::logic_error("bad state"); }));
    EXPECT_FALSE(hook.run([] { throw 42; }));

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].message, "bad state");
    EXPECT_TRUE(seen[0].isError);
    EXPECT_TRUE(seen[0].exception);
    EXPECT_FALSE(seen[1].isError); // not an error object: the game may ignore it
    EXPECT_EQ(hook.reportedCount(), 2);
}

TEST(UncaughtErrorHook, HandlerThatThrowsIsContainedAndWithoutHandlerErrorsAreLogged) {
    std::vector<std::string> lines;
    platform::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    UncaughtErrorHook hook;
    EXPECT_FALSE(hook.run([] { throw std::runtime_error("first"); }));
    hook.setHandler([](const UncaughtError&) { throw std::runtime_error("handler"); });
    EXPECT_FALSE(hook.run([] { throw std::runtime_error("second"); }));
    // The sink refers to the local vector, so it is taken out before the ASSERT below, which can
    // leave the test early.
    platform::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("first"), std::string::npos);
    EXPECT_NE(lines[1].find("second"), std::string::npos);
}

} // namespace
