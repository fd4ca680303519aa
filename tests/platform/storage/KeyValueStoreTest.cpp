/*
 * Follows values from a KeyValueStore to its file and back into a new store. persist() hands the
 * write to a shared AtomicFileWriter, so the tests wait for it and drain it before looking at the
 * outcome, while persistNow() returns its result directly. The dirty flag tells whether there are
 * changes still to be saved.
 */
#include "platform/storage/KeyValueStore.hpp"

#include "StorageTestDirectory.hpp"

#include <gtest/gtest.h>

#include <fstream>

using namespace platform;

TEST(KeyValueStore, PersistedValuesLoadIntoANewStore) {
    StorageTestDirectory dir("kvs");
    auto writer = std::make_shared<AtomicFileWriter>();
    {
        KeyValueStore store(dir.path(), "zv_player_data", writer);
        store.setValue("total_coins", Amf3Value::integer(120));
        store.setValue("tut1", Amf3Value::boolean(true));
        // Setting a name again replaces its value, so the reloaded store has two entries and 150
        // coins.
        store.setValue("total_coins", Amf3Value::integer(150));
        EXPECT_TRUE(store.isDirty());
        store.persist();
        // The flag clears as soon as persist() returns, before the test waits for the write.
        EXPECT_FALSE(store.isDirty());
        writer->waitIdle();
        writer->drainCompletions();
    }
    KeyValueStore reloaded(dir.path(), "zv_player_data");
    ASSERT_TRUE(reloaded.load());
    EXPECT_EQ(reloaded.size(), 2u);
    EXPECT_EQ(reloaded.value("total_coins")->asInteger(), 150);
    EXPECT_EQ(reloaded.value("tut1")->asBoolean(), true);
    // An unknown name gives a null pointer, so callers must check before reading through it.
    EXPECT_EQ(reloaded.value("missing"), nullptr);
}

TEST(KeyValueStore, MissingOrDamagedFileLeavesTheStoreEmpty) {
    StorageTestDirectory dir("kvs");
    KeyValueStore store(dir.path(), "zv_player_data");
    EXPECT_FALSE(store.load());
    {
        std::ofstream out(store.filePath(), std::ios::binary);
        // The literal is split because a hex escape takes every hex digit after it, and "a" would
        // become part of it.
        out << "\x0A\x0B\x01\x03"
               "a";
    }
    EXPECT_FALSE(store.load());
    EXPECT_EQ(store.size(), 0u);
    // A failed load leaves the store usable: it can be filled, saved over the damaged file and
    // loaded again.
    store.setValue("a", Amf3Value::integer(1));
    EXPECT_TRUE(store.persistNow().ok);
    EXPECT_TRUE(store.load());
    EXPECT_EQ(store.value("a")->asInteger(), 1);
}

TEST(KeyValueStore, AFailedWriteLeavesTheStoreChanged) {
    StorageTestDirectory dir("kvs");
    auto writer = std::make_shared<AtomicFileWriter>();
    KeyValueStore store(dir.path() / "missing", "zv_player_data", writer);
    store.setValue("a", Amf3Value::integer(1));
    store.persist();
    writer->waitIdle();
    writer->drainCompletions();
    // The folder doesn't exist, so the write fails, and the store must still count as unsaved once
    // the completion is drained.
    EXPECT_TRUE(store.isDirty());
}
