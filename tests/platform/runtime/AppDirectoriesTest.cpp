/*
 * Checks the lookup of application and storage paths and the file readers, working on real files
 * in a temporary directory. Each test that writes makes its own TempDirectory, whose destructor
 * removes the tree. The readers report failure through an empty result, which has to stay distinct
 * from a file that has no bytes.
 */
#include "platform/runtime/AppDirectories.hpp"
#include "platform/runtime/FileRead.hpp"
#include "platform/runtime/WindowSettings.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;

class TempDirectory {
public:
    // Only picks a name and creates nothing. The storage test depends on the directory being
    // absent, and the others create it themselves before writing.
    TempDirectory() {
        std::random_device device;
        path_ = fs::temp_directory_path() / ("runtime_test_" + std::to_string(device()));
    }
    ~TempDirectory() {
        // The overload with an error code reports failure without throwing a filesystem error out
        // of the destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

TEST(AppDirectories, CreatesMissingStorageAndReportsItsFreeSpace) {
    TempDirectory temp;
    const auto storage = temp.path() / "nested" / "storage";
    const auto dirs = platform::AppDirectories::fromOptions("/app/root", storage.string());
    EXPECT_TRUE(fs::is_directory(storage));
    EXPECT_EQ(dirs.applicationDirectory(), fs::path("/app/root"));
    EXPECT_EQ(dirs.resolveApplicationPath("assets/audio"), fs::path("/app/root/assets/audio"));
    EXPECT_EQ(dirs.resolveStoragePath("playerdata.bin"), storage / "playerdata.bin");
    EXPECT_GT(dirs.storageFreeSpaceBytes(), 0u);
}

TEST(AppDirectories, FreeSpaceOfMissingDirectoryIsZero) {
    const platform::AppDirectories dirs("/nowhere", "/no/such/directory/for/sure");
    EXPECT_EQ(dirs.storageFreeSpaceBytes(), 0u);
}

TEST(FileRead, ReadsWholeBinaryFileAndRefusesMissingOrDirectories) {
    TempDirectory temp;
    fs::create_directories(temp.path());
    const auto file = temp.path() / "data.bin";
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string bytes("a\0b\xff\n", 5);
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // read.
    std::ofstream(file, std::ios::binary) << bytes;

    const auto read = platform::readFileBytes(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
    EXPECT_EQ(platform::readFileText(file), bytes);

    EXPECT_FALSE(platform::readFileBytes(temp.path() / "missing"));
    EXPECT_FALSE(platform::readFileText(temp.path()));

    const auto empty = temp.path() / "empty";
    std::ofstream(empty).close();
    ASSERT_TRUE(platform::readFileBytes(empty));
    EXPECT_TRUE(platform::readFileBytes(empty)->empty());
}

TEST(FileRead, ReadsTheStartOfARegularFileOnlyAndNeverWaitsOnAPipe) {
    TempDirectory temp;
    fs::create_directories(temp.path());
    const auto file = temp.path() / "long.cfg";
    std::ofstream(file, std::ios::binary) << std::string(10000, 'x');
    // The limit is a maximum: 4096 cuts the 10000 bytes short, while 20000 returns just what is
    // there.
    EXPECT_EQ(platform::readFileStart(file, 4096), std::string(4096, 'x'));
    EXPECT_EQ(platform::readFileStart(file, 20000), std::string(10000, 'x'));
    EXPECT_FALSE(platform::readFileStart(temp.path() / "missing", 10));
    EXPECT_FALSE(platform::readFileStart(temp.path(), 10));
    // Opened for reading, a pipe with no writer would block the start for ever.
    const auto pipe = temp.path() / "window.cfg";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(platform::readFileStart(pipe, 4096));
    // The settings must come back without a width instead of waiting on the pipe.
    EXPECT_FALSE(platform::WindowSettings::load(pipe).width);
}

} // namespace
