// Profile files made to exhaust the loader, each loaded in a child process whose address
// space is capped 64 MB above what it already uses: the load must finish inside the cap.
#include "Application.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/storage/AtomicFileWriter.hpp"
#include "platform/storage/FixedFreeSpaceProbe.hpp"
#include "support/HostileProfiles.hpp"
#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define PROFILE_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PROFILE_TEST_UNDER_ASAN 1
#endif
#endif

using game::Application;

namespace {

constexpr rlim_t capAboveBaseline = 64u << 20;

hostile::Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, const hostile::Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

#ifndef PROFILE_TEST_UNDER_ASAN
rlim_t addressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    unsigned long pages = 0;
    statm >> pages;
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}
#endif

// Runs `body` in a child with the address space capped `cap` bytes above its use (no cap
// where AddressSanitizer reserves its shadow); the child's exit code, or -1 when it died.
template <typename Body> int inCappedChild(rlim_t cap, Body body) {
    // An earlier launch's store may hold a writer whose thread the child would not have.
    Application::setEnvironment({});
    Application::startup();
    const pid_t pid = fork();
    if (pid == 0) {
        platform::setLogSink([](std::string_view) {});
#ifndef PROFILE_TEST_UNDER_ASAN
        // Free heap at the top is given back first, so it cannot widen the cap.
        malloc_trim(0);
        const rlimit limit{addressSpaceInUse() + cap, RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(90);
#else
        (void)cap;
#endif
        int code = 91;
        try {
            code = body();
        } catch (...) {
            code = 92;
        }
        _exit(code);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts a launch on `storage` with no writer: nothing but the load touches the folder.
void startOn(const std::filesystem::path& storage) {
    Application::hooks = {};
    Application::hooks.dateNow = [] { return 1.7e12; };
    Application::setEnvironment({storage, nullptr, nullptr, nullptr});
    Application::startup();
}

std::vector<std::filesystem::path> keptAside(const std::filesystem::path& storage) {
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(storage))
        if (entry.path().filename().string().starts_with("playerdata.bin.unreadable-"))
            kept.push_back(entry.path());
    return kept;
}

struct HostileFile {
    const char* name;
    hostile::Bytes (*make)();
    bool keptAside; // else it loads, with the lists bounded
};

void PrintTo(const HostileFile& file, std::ostream* out) {
    *out << file.name;
}

class ProfileHostileFiles : public ::testing::TestWithParam<HostileFile> {};

TEST_P(ProfileHostileFiles, LoadInsideTheCap) {
    testsupport::TempDirectory storage;
    const auto bytes = GetParam().make();
    ASSERT_LE(bytes.size(), hostile::maxFileBytes);
    const auto profile = storage.path() / "playerdata.bin";
    writeBytes(profile, bytes);

    const int code = inCappedChild(capAboveBaseline, [&] {
        startOn(storage.path());
        for (const auto* list : {&Application::bestDist_1, &Application::hat_ul})
            if (list->capacity() > static_cast<std::size_t>(Application::hatTotal))
                return 3;
        return Application::isProfileLeftUnread ? 4 : 0;
    });
    ASSERT_EQ(code, 0) << "the load did not finish inside the cap";

    const auto kept = keptAside(storage.path());
    if (GetParam().keptAside) {
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(readBytes(kept[0]), bytes);
    } else {
        EXPECT_TRUE(kept.empty());
        EXPECT_EQ(readBytes(profile), bytes);
    }
}

// A shared payload costs a pointer a reference, so those files load; a string is copied
// and charged on every reference, so its bombs run into the decode budget.
INSTANTIATE_TEST_SUITE_P(
    Bombs, ProfileHostileFiles,
    ::testing::Values(
        HostileFile{"XmlReferences",
                    [] { return hostile::largestReferenceBomb(hostile::Payload::Xml); }, false},
        HostileFile{"StringReferences",
                    [] { return hostile::largestReferenceBomb(hostile::Payload::String); }, true},
        HostileFile{"ByteArrayReferences",
                    [] { return hostile::largestReferenceBomb(hostile::Payload::ByteArray); },
                    false},
        HostileFile{"SmallXmlReferences",
                    [] { return hostile::referenceBomb(hostile::Payload::Xml, 400'000, 2000); },
                    false},
        HostileFile{"SmallStringReferences",
                    [] { return hostile::referenceBomb(hostile::Payload::String, 400'000, 2000); },
                    true},
        HostileFile{"DenseArray", [] { return hostile::giantDenseArray(); }, true},
        HostileFile{"ManyMembers", [] { return hostile::manyMembers(); }, true},
        HostileFile{"ManyObjects", [] { return hostile::manyObjects(); }, true},
        HostileFile{"IntVector", [] { return hostile::largestIntVector(); }, false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ProfileHostileFiles, AGiantVectorLoadsItsFirstItemsOnly) {
    testsupport::TempDirectory storage;
    writeBytes(storage.path() / "playerdata.bin", hostile::giantIntVector(100'000));
    startOn(storage.path());
    EXPECT_EQ(Application::bestDist_1, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Application::bestDist_1.capacity(), 5u);
    Application::setEnvironment({});
}

// A sound file met with too little memory is a failed load: it stays where it is, nothing
// is written over it, and the next launch with memory enough reads it.
TEST(ProfileHostileFiles, RunningOutOfMemoryKeepsTheFileInPlace) {
#ifdef PROFILE_TEST_UNDER_ASAN
    GTEST_SKIP() << "the address space cannot be capped under AddressSanitizer";
#endif
    testsupport::TempDirectory storage;
    const auto profile = storage.path() / "playerdata.bin";
    // Fifteen megabytes in a member the game does not know, and 777 coins.
    hostile::Bytes bytes = hostile::openProfile("total_coins");
    bytes.insert(bytes.end(), {platform::amf3::IntegerMarker, 0x86, 0x09});
    hostile::putName(bytes, "attachment");
    bytes.push_back(platform::amf3::ByteArrayMarker);
    hostile::putU29(bytes, (15u << 20) << 1 | 1);
    bytes.insert(bytes.end(), 15u << 20, 0x5A);
    hostile::closeProfile(bytes);
    writeBytes(profile, bytes);

    auto writer = std::make_shared<platform::AtomicFileWriter>();
    auto space = std::make_shared<platform::FixedFreeSpaceProbe>();
    const int code = inCappedChild(64u << 20, [&] {
        // Free heap left by earlier tests would widen the cap: the ballast takes all there
        // is, then gives back four megabytes, enough for a launch but not for the file.
        std::vector<void*> ballast;
        ballast.reserve(4096);
        while (ballast.size() < ballast.capacity()) {
            void* block = std::malloc(1u << 20);
            if (!block)
                break;
            ballast.push_back(block);
        }
        for (int i = 0; i < 4 && !ballast.empty(); ++i) {
            std::free(ballast.back());
            ballast.pop_back();
        }
        Application::hooks = {};
        Application::setEnvironment({storage.path(), nullptr, writer, space});
        Application::startup();
        if (!Application::isProfileLeftUnread)
            return 5;
        // Memory again, and a change asked to be saved at once and at the exit.
        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &unlimited);
        for (void* block : ballast)
            std::free(block);
        Application::total_coins = 1;
        Application::saveAll(true);
        Application::saveBeforeExit();
        return 0;
    });
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(keptAside(storage.path()).empty());
    EXPECT_EQ(readBytes(profile), bytes);

    startOn(storage.path());
    EXPECT_FALSE(Application::isProfileLeftUnread);
    EXPECT_EQ(Application::total_coins, 777);
    Application::setEnvironment({});
}

} // namespace
