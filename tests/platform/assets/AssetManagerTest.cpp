/*
 * Runs AssetManager against real files written to a temporary directory, with a renderer that
 * draws nothing, and checks what ends up registered, reported or dropped. A typical test writes
 * files, queues directories, starts the load and pumps until the store is idle, since results and
 * callbacks arrive through pumping. The fixture's progress and error lists collect what the
 * callbacks say, for its own store and for further stores a test hooks up. Settings such as scale,
 * texture options and worker count are set before the step that uses them. Later tests use a
 * band-recording renderer and files changed after being read ahead to see how and when the store
 * works.
 */
#include "platform/assets/AssetManager.hpp"

#include "AssetTestFiles.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/display/BitmapFont.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/Log.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {
namespace {

using assettest::makeAtlasXml;
using assettest::makePng;
using assettest::makeTextFont;
using assettest::makeWav;
using assettest::Region;
using assettest::TemporaryDirectory;

// Two frames for one part: a placement on the first and null on the second. The store registers
// the timeline under the "name" inside the JSON, so a file called Rise.json holding this text is
// still found as CannonRise.
const char* TIMELINE = R"({"name": "CannonRise", "frameCount": 2,
    "parts": {"gun": [[1, 0, 0, 1, 10, 20, 1], null]}})";

// Progress and errors of one store, and a way to run its load to the end.
class AssetManagerTest : public ::testing::Test {
protected:
    AssetManagerTest() {
        // Every error also goes to the debug log; the tests read the notices instead.
        setLogSink([](std::string_view) {});
        // Hooked up before a test can add its own listeners, so the lists already hold an error
        // when a test's own listener, which may purge, reacts to it.
        listen(assets);
    }
    // The sink is set through a free function, not on a store, so the silencing one is taken back
    // here and does not stay for whatever runs next.
    ~AssetManagerTest() override { setLogSink({}); }

    // The callbacks hold a pointer to the fixture, so the store must not report after the fixture
    // is gone. Several stores may be hooked up, and all of them append to the same two lists; a
    // test that judges one store at a time has to clear them in between.
    void listen(AssetManager& store) {
        store.addIoErrorListener([this](const AssetError& error) { ioErrors.push_back(error); });
        store.addSecurityErrorListener(
            [this](const AssetError& error) { securityErrors.push_back(error); });
    }

    // The handler appends and does not clear. A test that runs a second load and then checks for
    // rising progress must clear the list first, or the new load's first ratio follows the old 1.0
    // and fails the check.
    AssetManager::ProgressHandler recordProgress() {
        return [this](double ratio) { progress.push_back(ratio); };
    }

    // Pumps like the frame loop until the load ends. The bound only keeps a broken
    // load from hanging the test run.
    void pumpUntilDone(AssetManager& store) {
        // 20000 rounds with a sleep of 1 ms give a stuck load at least 20 seconds. The sleep
        // leaves time to the workers, and the second isLoading check skips it after the pump that
        // finishes the load.
        for (int i = 0; i < 20000 && store.isLoading(); ++i) {
            store.pump();
            if (store.isLoading()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        // A fatal assertion leaves only this helper. The calling test runs on, so its later checks
        // may fail as well after a load that did not finish.
        ASSERT_FALSE(store.isLoading()) << "load never finished";
    }

    // Keeps pumping for a while after a load was abandoned, so late worker results
    // would have had every chance to show up.
    void pumpForAWhile(AssetManager& store) {
        // 100 rounds of 2 ms make at least 200 ms. The loop ignores isLoading on purpose: after a
        // purge it is false at once, and a loop bound to it would not pump at all.
        for (int i = 0; i < 100; ++i) {
            store.pump();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void load(AssetManager& store) {
        store.loadQueue(recordProgress());
        pumpUntilDone(store);
    }

    // Each report must be strictly above the one before, so a repeated ratio fails too, and 1.0
    // can appear only once, as the last entry. The comparison with 1.0 is exact, so a sum that
    // merely comes close is not enough.
    void expectProgressMonotoneEndingAtOne() const {
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.back(), 1.0);
        for (std::size_t i = 1; i < progress.size(); ++i) {
            EXPECT_LT(progress[i - 1], progress[i]) << "report " << i;
        }
        for (double ratio : progress) {
            EXPECT_GE(ratio, 0.0);
            EXPECT_LE(ratio, 1.0);
        }
    }

    // A directory with a one-page atlas "main", a texture on its own and a font.
    void writeGoodSet(const std::string& directory) {
        root.write(directory + "/main.png", makePng(64, 32));
        // The three regions fill the page's 64 pixels side by side: 20 + 20 + 24. coin/0001 is
        // listed before coin/0000, so a sorted name list cannot come from simply keeping the
        // file's order.
        root.write(directory + "/main.xml",
                   makeAtlasXml("main.png", {{"coin/0001", 20, 0, 20, 20},
                                             {"coin/0000", 0, 0, 20, 20},
                                             {"hudPauseButton", 40, 0, 24, 32}}));
        root.write(directory + "/logo.png", makePng(8, 4));
    }

    // Members are built in the order written, and the store's initializer reads both the directory
    // and the renderer, so these must stay above it. They are also destroyed after it.
    TemporaryDirectory root;
    std::shared_ptr<NullRenderer> renderer = std::make_shared<NullRenderer>();
    AssetManager assets{renderer, root.path()};
    std::vector<double> progress;
    std::vector<AssetError> ioErrors;
    std::vector<AssetError> securityErrors;
};

TEST_F(AssetManagerTest, LoadsEveryKindOfAssetFromQueuedDirectories) {
    writeGoodSet("assets/textures/game/2x");
    root.write("assets/textures/game/2x/trimmed.xml",
               R"(<TextureAtlas imagePath="trimmed.png">
                    <SubTexture name="pet" x="0" y="0" width="20" height="10"
                                frameX="-2" frameY="-4" frameWidth="24" frameHeight="16"/>
                  </TextureAtlas>)");
    root.write("assets/textures/game/2x/trimmed.png", makePng(20, 10));
    root.write("assets/fonts/basic.fnt", makeTextFont("Darorizu Basic", "basic.png"));
    root.write("assets/fonts/basic.png", makePng(16, 16));
    root.write("assets/audio/sfx_btnPress.wav", makeWav());
    root.write("assets/audio/music/menu_loop.wav", makeWav(2000));
    root.write("assets/timelines/CannonRise.json", TIMELINE);

    // Must come before the directories are queued, because each directory takes the scale that is
    // set at that moment.
    assets.setScaleFactor(2.0);
    assets.enqueueDirectory("assets/textures/game/2x");
    // The trailing slash is deliberate: a path with one must work like a path without.
    assets.enqueueDirectory("assets/fonts/");
    // Only the parent is queued. menu_loop.wav lies one level deeper in music, so finding it later
    // shows that subdirectories are searched.
    assets.enqueueDirectory("assets/audio");
    assets.enqueueDirectory("assets/timelines");
    load(assets);

    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(ioErrors.empty()) << ioErrors.front().message;
    expectProgressMonotoneEndingAtOne();
    EXPECT_EQ(assets.getTextureAtlasNames(), (std::vector<std::string>{"main", "trimmed"}));
    // Pages of atlases and fonts are not offered as textures of their own.
    EXPECT_EQ(
        assets.getTextureNames(),
        (std::vector<std::string>{"coin/0000", "coin/0001", "hudPauseButton", "logo", "pet"}));
    const auto button = assets.getTexture("hudPauseButton");
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(button->width(), 12.0) << "24 pixels at scale 2";
    EXPECT_DOUBLE_EQ(button->height(), 16.0);
    const auto pet = assets.getTexture("pet");
    ASSERT_TRUE(pet && pet->frame());
    // Every value of the frame is divided by the scale of 2: -2 and -4 become -1 and -2, and 24 by
    // 16 becomes 12 by 8.
    EXPECT_EQ(*pet->frame(), (Rectangle{-1, -2, 12, 8}));
    EXPECT_DOUBLE_EQ(assets.getTexture("logo")->width(), 4.0);

    const auto font = assets.getBitmapFont("Darorizu Basic");
    ASSERT_TRUE(font);
    ASSERT_TRUE(font->getChar(65));
    EXPECT_DOUBLE_EQ(font->getChar(65)->xAdvance, 9.0 / 2.0);

    EXPECT_EQ(assets.getSoundNames(), (std::vector<std::string>{"menu_loop", "sfx_btnPress"}));
    ASSERT_TRUE(assets.getSoundData("menu_loop"));
    const std::vector<std::uint8_t>& wav = assets.getSoundData("menu_loop")->wav;
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(wav[22], 2) << "stereo";
    // Bytes 24 and 25 of a WAV header are the low half of the sample rate, lowest byte first.
    // 44100 is 0xAC44, so they hold 0x44 and 0xAC: 68 + 172 * 256 = 44100. The file was written at
    // another rate, so this shows the conversion.
    EXPECT_EQ(wav[24] | wav[25] << 8, 44100);
    // 2000 mono samples at 22.05 kHz become about 4000 stereo frames of 4 bytes.
    EXPECT_NEAR(static_cast<double>(wav.size() - 44), 16000.0, 400.0);
    // Without an audio output the store keeps the WAV bytes and has no playable sound. With an
    // output it is the other way round, as the test with the recording output checks.
    EXPECT_FALSE(assets.getSound("menu_loop")) << "no audio output to decode it";

    const auto first = assets.createTimelineAnimation("CannonRise");
    const auto second = assets.createTimelineAnimation("CannonRise");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Frames count from 1, so 2 is the last frame of TIMELINE. Moving the first instance must
    // leave the second where it started.
    first->gotoAndStop(2);
    EXPECT_EQ(second->currentFrame(), 1) << "each instance has its own playhead";
    EXPECT_FALSE(assets.createTimelineAnimation("Missing"));
}

TEST_F(AssetManagerTest, FontsKeepGlyphMetricsAndKerningInPoints) {
    root.write("fonts/effects.xml", R"(<font>
        <info face="Darorizu Effects" size="40"/>
        <common lineHeight="48" base="38"/>
        <pages><page id="0" file="effects.png"/></pages>
        <chars>
          <char id="65" x="4" y="8" width="20" height="30" xoffset="2" yoffset="6" xadvance="22"/>
          <char id="86" x="30" y="8" width="20" height="30" xoffset="0" yoffset="6" xadvance="22"/>
        </chars>
        <kernings><kerning first="65" second="86" amount="-4"/></kernings>
      </font>)");
    root.write("fonts/effects.png", makePng(64, 64));
    assets.setScaleFactor(2.0);
    assets.enqueueDirectory("fonts");
    load(assets);
    const auto font = assets.getBitmapFont("Darorizu Effects");
    ASSERT_TRUE(font);
    // All metrics are halved by the scale of 2: size 40 to 20, line height 48 to 24 and base 38 to
    // 19.
    EXPECT_DOUBLE_EQ(font->size(), 20.0);
    EXPECT_DOUBLE_EQ(font->lineHeight(), 24.0);
    EXPECT_DOUBLE_EQ(font->baseline(), 19.0);
    const BitmapChar* v = font->getChar(86);
    ASSERT_TRUE(v && v->texture);
    // The glyph's rectangle on the page is in points as well: x 30, y 8, width 20 and height 30
    // become 15, 4, 10 and 15.
    EXPECT_EQ(v->texture->region(), (Rectangle{15, 4, 10, 15}));
    // Kerning is kept on the second glyph of a pair and looked up by the first. The pair 65, 86
    // with amount -4 is therefore found on 86 under key 65 as -2, and glyph 65 has no entry.
    EXPECT_DOUBLE_EQ(v->kerning.at(65), -2.0);
    EXPECT_TRUE(font->getChar(65)->kerning.empty());
    EXPECT_TRUE(assets.getTextureNames().empty()) << "the page belongs to the font";
}

// The glyph rectangles of such a font count from the corner of the region, not of the page. The
// cases vary where the atlas comes from and whether atlas and region can be found, and a font that
// cannot be built must give an error instead of a half-made font.
TEST_F(AssetManagerTest, FontsOnAnAtlasRegionMeasureTheirGlyphsFromIt) {
    const char* font = R"(<font>
        <info face="Darorizu Effects" size="40"/>
        <common lineHeight="48" base="38"/>
        <pages><page id="0" atlas="ui" region="glyphs"/></pages>
        <chars>
          <char id="86" x="30" y="8" width="20" height="30" xoffset="0" yoffset="6" xadvance="22"/>
        </chars>
      </font>)";
    // Besides the region under test each atlas gets coinIcon, which gives the successful cases a
    // second texture to compare the page with.
    const auto writeAtlas = [this](const std::string& directory, const Region& glyphs) {
        root.write(directory + "/ui.png", makePng(256, 128));
        root.write(directory + "/ui.xml",
                   makeAtlasXml("ui.png", {{"coinIcon", 0, 0, 40, 40}, glyphs}));
    };
    const Region glyphs{"glyphs", 100, 40, 64, 64};
    // The last flag says whether the font must exist afterwards, and the error list must be empty
    // in exactly those cases. In the last row the region is 40 wide, but the glyph reaches from 30
    // to 50, so it does not fit.
    const struct {
        const char* what;
        bool atlasInSameLoad;
        bool atlasLoadedBefore;
        std::string fontAtlas;
        Region region;
        bool built;
    } cases[] = {
        {"atlas in the same load", true, false, "ui", glyphs, true},
        {"atlas loaded before", false, true, "ui", glyphs, true},
        {"no such atlas", true, false, "menu", glyphs, false},
        {"atlas never loaded", false, false, "ui", glyphs, false},
        {"no such region", true, false, "ui", {"other", 100, 40, 64, 64}, false},
        {"region smaller than the glyphs", true, false, "ui", {"glyphs", 100, 40, 40, 64}, false},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one temporary directory. A numbered subdirectory each keeps the files of
        // one case out of the next one's load.
        const std::string directory = "case" + std::to_string(++number);
        // A new store for each case, so an atlas registered by an earlier case cannot satisfy a
        // font that should find none.
        AssetManager store{renderer, root.path()};
        ioErrors.clear();
        listen(store);
        store.setScaleFactor(2.0);
        writeAtlas(directory + "/ui", c.region);
        std::string text = font;
        // The quotes are part of the search, so the 4 replaced characters are the whole attribute
        // value. It occurs once in the text, in the page element.
        text.replace(text.find("\"ui\""), 4, "\"" + c.fontAtlas + "\"");
        root.write(directory + "/fonts/effects.fnt", text);
        // A complete load of its own, finished before the font is queued, so the font must find
        // the atlas among the registered assets and not among those being loaded.
        if (c.atlasLoadedBefore) {
            store.enqueueDirectory(directory + "/ui");
            load(store);
        }
        if (c.atlasInSameLoad) {
            store.enqueueDirectory(directory + "/ui");
        }
        store.enqueueDirectory(directory + "/fonts");
        load(store);
        const auto loaded = store.getBitmapFont("Darorizu Effects");
        EXPECT_EQ(static_cast<bool>(loaded), c.built);
        EXPECT_EQ(ioErrors.empty(), c.built);
        if (!loaded) {
            continue;
        }
        const BitmapChar* v = loaded->getChar(86);
        ASSERT_TRUE(v && v->texture);
        EXPECT_EQ(v->texture->base(), store.getTexture("coinIcon")->base()) << "one page";
        // The glyph lies at 30, 8 inside a region at 100, 40, so at 130, 48 on the page. Divided
        // by the scale of 2 that is 65, 24, with a size of 10 by 15.
        EXPECT_EQ(v->texture->region(), (Rectangle{65, 24, 10, 15}));
        EXPECT_DOUBLE_EQ(loaded->size(), 20.0);
        EXPECT_TRUE(store.getTexture("glyphs")) << "still a region of its atlas";
    }
}

// The single report comes from inside loadQueue, without a pump. Code that waits for 1.0 therefore
// also works when nothing was queued, but its handler must be ready to run before loadQueue
// returns.
TEST_F(AssetManagerTest, EmptyQueueReportsCompletionAtOnce) {
    assets.loadQueue(recordProgress());
    EXPECT_EQ(progress, (std::vector<double>{1.0}));
    EXPECT_FALSE(assets.isLoading());
}

TEST_F(AssetManagerTest, ProgressIsMonotoneAndTheSameSetLoadsWithOneOrSixWorkers) {
    for (int i = 0; i < 24; ++i) {
        root.write("set/tile_" + std::to_string(i) + ".png", makePng(64 + i, 64));
    }
    std::vector<std::string> names[2];
    int index = 0;
    // One worker reads the files one after another and six may finish them in any order. Both runs
    // must give the same names and rising progress, so neither may depend on which file is done
    // first.
    for (int workers : {1, 6}) {
        AssetManager store(renderer, root.path());
        listen(store);
        store.setNumParallelLoads(workers);
        store.enqueueDirectory("set");
        // Both runs record into the same list, so the first run's closing 1.0 has to go before the
        // second starts.
        progress.clear();
        load(store);
        expectProgressMonotoneEndingAtOne();
        names[index++] = store.getTextureNames();
    }
    EXPECT_EQ(names[0].size(), 24u);
    EXPECT_EQ(names[0], names[1]);
    EXPECT_TRUE(ioErrors.empty());
}

// One row of the broken-file table. The two lists name what must not be registered afterwards; a
// row that leaves both empty checks only that an error arrives and that the good texture still
// loads.
struct BrokenCase {
    const char* what;
    // Files of the "set" directory besides a good texture "good.png".
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> files;
    std::vector<std::string> absentTextures;
    std::vector<std::string> absentAtlases;
};

std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Takes its argument by value, so the caller's data stays whole. Half the length, rounded down,
// keeps the start of the file intact and cuts it off in the middle.
std::vector<std::uint8_t> truncated(std::vector<std::uint8_t> data) {
    data.resize(data.size() / 2);
    return data;
}

// The base fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class AssetManagerBrokenFileTest : public AssetManagerTest,
                                   public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(AssetManagerBrokenFileTest, ReportsAnErrorAndRegistersNothingOfTheBrokenAsset) {
    const BrokenCase& entry = GetParam();
    root.write("set/good.png", makePng(4, 4));
    for (const auto& [name, content] : entry.files) {
        root.write("set/" + name, content);
    }
    assets.enqueueDirectory("set");
    load(assets);

    // Fatal, because the next line reads the first error and must not run on an empty list.
    ASSERT_FALSE(ioErrors.empty());
    EXPECT_FALSE(ioErrors.front().message.empty());
    EXPECT_TRUE(securityErrors.empty());
    // Without a purge by a listener the rest of the load goes on.
    expectProgressMonotoneEndingAtOne();
    EXPECT_TRUE(assets.getTexture("good"));
    for (const std::string& name : entry.absentTextures) {
        EXPECT_FALSE(assets.getTexture(name)) << name;
    }
    for (const std::string& name : entry.absentAtlases) {
        EXPECT_FALSE(assets.getTextureAtlas(name)) << name;
    }
}

// On the 16 by 16 page "inside" fits, while "outside" starts at 8 and reaches 24. The row using
// this expects both names and the atlas to be absent: one bad region discards the whole atlas.
const std::string PAGE_REGIONS =
    makeAtlasXml("page.png", {{"inside", 0, 0, 8, 8}, {"outside", 8, 8, 16, 16}});
// The only region fits a 16 by 16 page, so an error in the rows using this text comes from the
// page image or from the XML being cut off.
const std::string ONE_REGION = makeAtlasXml("page.png", {{"inside", 0, 0, 8, 8}});

// A row lists files, then absent textures, then absent atlases. Pages are listed as absent
// textures too in some rows, because an image named by a failed atlas or font must not turn up as
// a texture of its own.
INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, AssetManagerBrokenFileTest,
    ::testing::Values(
        BrokenCase{"truncated PNG", {{"logo.png", truncated(makePng(32, 32))}}, {"logo"}, {}},
        BrokenCase{"garbage PNG", {{"logo.png", bytes("not a picture at all")}}, {"logo"}, {}},
        BrokenCase{"region outside its page",
                   {{"page.png", makePng(16, 16)}, {"atlas.xml", bytes(PAGE_REGIONS)}},
                   {"inside", "outside", "page"},
                   {"atlas"}},
        BrokenCase{"atlas naming a missing image",
                   {{"atlas.xml", bytes(ONE_REGION)}},
                   {"inside"},
                   {"atlas"}},
        BrokenCase{"atlas over a truncated page",
                   {{"page.png", truncated(makePng(16, 16))}, {"atlas.xml", bytes(ONE_REGION)}},
                   {"inside", "page"},
                   {"atlas"}},
        BrokenCase{"truncated atlas XML",
                   {{"page.png", makePng(16, 16)}, {"atlas.xml", truncated(bytes(ONE_REGION))}},
                   {"inside"},
                   {"atlas"}},
        BrokenCase{"bad font", {{"basic.fnt", bytes("info face=\"Basic\nchar id=\n")}}, {}, {}},
        BrokenCase{"font over a missing page",
                   {{"basic.fnt", bytes(makeTextFont("Basic", "missing.png"))}},
                   {},
                   {}},
        BrokenCase{"font glyph outside its page",
                   {{"basic.fnt", bytes(makeTextFont("Basic", "small.png"))},
                    {"small.png", makePng(4, 4)}},
                   {"small"},
                   {}},
        BrokenCase{
            "bad timeline JSON", {{"Rise.json", bytes(R"({"frameCount": 2, "parts": )")}}, {}, {}},
        BrokenCase{"WAV without its header", {{"boom.wav", bytes("RIFF....")}}, {}, {}},
        BrokenCase{"OGG that is not one", {{"music.ogg", makeWav()}}, {}, {}},
        BrokenCase{"OGG with a damaged stream", {{"music.ogg", assettest::makeOggLike()}}, {}, {}}),
    [](const ::testing::TestParamInfo<BrokenCase>& caseInfo) {
        // GoogleTest allows only letters, digits and underscores in these names, so "truncated
        // PNG" becomes truncated_PNG. Names must also be unique, so two descriptions may not
        // differ in punctuation alone.
        std::string name;
        for (const char* c = caseInfo.param.what; *c; ++c) {
            // isalnum is undefined for negative values other than EOF, and plain char may be
            // signed, hence the cast.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

TEST_F(AssetManagerTest, BrokenFontsAndSoundsAreNotRegistered) {
    root.write("set/basic.fnt", "info face=\"Basic\"\ncommon lineHeight=x\n");
    root.write("set/boom.wav", "RIFF");
    root.write("set/Rise.json", "{");
    assets.enqueueDirectory("set");
    load(assets);
    // One error for each of the three files. The first failure does not hide the others, and none
    // of the files is reported twice.
    EXPECT_EQ(ioErrors.size(), 3u);
    EXPECT_TRUE(assets.getBitmapFontNames().empty());
    EXPECT_TRUE(assets.getSoundNames().empty());
    EXPECT_TRUE(assets.getTimelineAnimationNames().empty());
}

TEST_F(AssetManagerTest, SoundsAreDecodedByTheAudioOutput) {
    root.write("audio/sfx_btnPress.wav", makeWav());
    root.write("audio/sfx_chkchk.wav", makeWav(10));
    // Kept in a variable because the second half switches the same output to failing and hands it
    // to another store.
    auto audio = std::make_shared<RecordingAudioOutput>();
    assets.setAudioOutput(audio);
    assets.enqueueDirectory("audio");
    load(assets);
    ASSERT_TRUE(assets.getSound("sfx_btnPress"))
        << (ioErrors.empty() ? "" : ioErrors.front().path + ": " + ioErrors.front().message);
    EXPECT_EQ(assets.getSound("sfx_btnPress")->name(), "sfx_btnPress");
    EXPECT_FALSE(assets.getSoundData("sfx_btnPress")) << "the bytes are not kept twice";
    EXPECT_TRUE(ioErrors.empty()) << (ioErrors.empty() ? ""
                                                       : ioErrors.front().path + ": " +
                                                             ioErrors.front().message);

    AssetManager other(renderer, root.path());
    listen(other);
    audio->failLoads = true;
    other.setAudioOutput(audio);
    other.enqueueDirectory("audio");
    load(other);
    // The list was still empty after the first store, so both errors belong to this one, one for
    // each WAV file the output refused.
    EXPECT_EQ(ioErrors.size(), 2u);
    EXPECT_TRUE(other.getSoundNames().empty());
}

TEST_F(AssetManagerTest, MissingDirectoryIsAnInputOutputError) {
    assets.enqueueDirectory("assets/textures/nothing/1x");
    load(assets);
    ASSERT_EQ(ioErrors.size(), 1u);
    // The missing directory gives one error of this kind and the load still runs to 1.0, so a
    // listener that does nothing does not leave the caller waiting.
    EXPECT_EQ(ioErrors.front().kind, AssetErrorKind::InputOutput);
    expectProgressMonotoneEndingAtOne();
}

TEST_F(AssetManagerTest, PathsLeavingTheApplicationDirectoryAreSecurityErrors) {
    TemporaryDirectory outside;
    outside.write("secret.png", makePng(2, 2));
    // create_symlink does not make parent directories, so links must exist before a link can be
    // placed in it.
    std::filesystem::create_directories(root.path() / "links");
    std::filesystem::create_symlink(outside.path(), root.path() / "linkedDirectory");
    std::filesystem::create_symlink(outside.path() / "secret.png",
                                    root.path() / "links" / "secret.png");

    // Four ways out of the root: a path with "..", an absolute path, a directory that is itself a
    // link, and a real directory holding a linked file. Each must give one security error and no
    // input/output error.
    for (const std::string& path :
         {std::string("../") + outside.path().filename().string(), outside.path().string(),
          std::string("linkedDirectory"), std::string("links")}) {
        assets.enqueueDirectory(path);
    }
    load(assets);
    EXPECT_EQ(securityErrors.size(), 4u);
    EXPECT_TRUE(ioErrors.empty());
    EXPECT_FALSE(assets.getTexture("secret"));
}

TEST_F(AssetManagerTest, PurgeDuringALoadAbandonsIt) {
    for (int i = 0; i < 40; ++i) {
        root.write("set/tile_" + std::to_string(i) + ".png", makePng(256, 256, 0x100 * i));
    }
    root.write("set/broken.png", "broken");
    // Two workers for 40 pictures of 256 by 256, so that one pump is unlikely to see the whole set
    // through and the purge meets a load still under way.
    assets.setNumParallelLoads(2);
    assets.enqueueDirectory("set");
    assets.loadQueue(recordProgress());
    assets.pump();
    // Counted after the pump, since that pump may already have reported progress or the broken
    // file. Only what is added after the purge counts against the store.
    const std::size_t reportsBeforePurge = progress.size();
    const std::size_t errorsBeforePurge = ioErrors.size();
    assets.purge();
    // The load is over as soon as purge returns, without another pump, although workers may still
    // be reading.
    EXPECT_FALSE(assets.isLoading());
    pumpForAWhile(assets);

    EXPECT_EQ(progress.size(), reportsBeforePurge) << "no report after the purge";
    EXPECT_EQ(ioErrors.size(), errorsBeforePurge) << "no error after the purge";
    EXPECT_TRUE(assets.getTextureNames().empty());

    // The retry after a purge loads the whole set again.
    progress.clear();
    assets.enqueueDirectory("set");
    load(assets);
    // 40 and not 41: broken.png fails again on the retry and is not registered, while every tile
    // is, whatever the first attempt had done with it.
    EXPECT_EQ(assets.getTextureNames().size(), 40u);
    expectProgressMonotoneEndingAtOne();
}

TEST_F(AssetManagerTest, PurgeFromTheErrorListenerEndsTheAttempt) {
    writeGoodSet("set");
    root.write("set/broken.png", "broken");
    int purges = 0;
    // Runs inside the store's own error dispatch, so the purge takes effect while pump is still on
    // the stack. The fixture's listener was added first and has recorded the error by then.
    assets.addIoErrorListener([&](const AssetError&) {
        ++purges;
        assets.purge();
    });
    assets.enqueueDirectory("set");
    assets.loadQueue(recordProgress());
    for (int i = 0; i < 20000 && assets.isLoading(); ++i) {
        assets.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    pumpForAWhile(assets);
    EXPECT_EQ(purges, 1);
    EXPECT_EQ(ioErrors.size(), 1u) << "the purge stops later errors of the attempt";
    // An abandoned attempt must not report 1.0, since a caller would take that as a finished load.
    EXPECT_TRUE(progress.empty() || progress.back() < 1.0);
    EXPECT_TRUE(assets.getTextureNames().empty());
    EXPECT_TRUE(assets.getTextureAtlasNames().empty());
}

TEST_F(AssetManagerTest, CallbacksMayPurgeOrStartTheNextLoad) {
    writeGoodSet("first");
    root.write("second/extra.png", makePng(2, 2));
    bool secondDone = false;
    assets.enqueueDirectory("first");
    assets.loadQueue([&](double ratio) {
        // By the time 1.0 is reported the load counts as finished, so the store accepts a new
        // queue from inside the handler. A loadQueue call at any lower ratio would be refused as a
        // second load.
        if (ratio == 1.0) {
            // The way start-up chains the splash set and the main sets.
            assets.enqueueDirectory("second");
            assets.loadQueue([&](double next) { secondDone = secondDone || next == 1.0; });
        }
    });
    // Covers both loads: the second starts within the pump that ends the first, so isLoading is
    // true again before the loop looks at it.
    pumpUntilDone(assets);
    EXPECT_TRUE(secondDone);
    EXPECT_TRUE(assets.getTexture("logo"));
    EXPECT_TRUE(assets.getTexture("extra"));

    // A purge from a progress report stops the load at once.
    assets.purge();
    writeGoodSet("third");
    int reports = 0;
    assets.enqueueDirectory("third");
    assets.loadQueue([&](double) {
        ++reports;
        assets.purge();
    });
    // Pumps for a fixed time because the load ends with the first report. A second report arriving
    // late would still raise the count above 1.
    pumpForAWhile(assets);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(assets.getTextureNames().empty());
}

TEST_F(AssetManagerTest, ListenersRemovedDuringAnErrorAreNotCalled) {
    root.write("set/broken.png", "broken");
    AssetManager::ListenerId second = 0;
    int secondCalls = 0;
    // The first listener reads the id through a reference when it is called. By then it holds the
    // value assigned below, so the second listener is removed while the same error is being handed
    // round.
    assets.addIoErrorListener([&](const AssetError&) { assets.removeErrorListener(second); });
    second = assets.addIoErrorListener([&](const AssetError&) { ++secondCalls; });
    assets.enqueueDirectory("set");
    load(assets);
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(ioErrors.size(), 1u);
}

TEST_F(AssetManagerTest, ErrorTokensHoldTheirListenerUntilTheyGo) {
    root.write("set/broken.png", "broken");
    root.write("set/cracked.png", "cracked");
    int heldCalls = 0;
    int selfResetCalls = 0;
    int droppedCalls = 0;
    int securityCalls = 0;
    ListenerToken held = assets.subscribeToIoErrors([&](const AssetError&) { ++heldCalls; });
    // Declared first and assigned afterwards, so that the lambda can refer to the token that owns
    // it.
    ListenerToken selfReset;
    selfReset = assets.subscribeToIoErrors([&](const AssetError&) {
        ++selfResetCalls;
        selfReset.reset();
    });
    {
        // The token ends with this block, before anything is loaded, so its listener must not see
        // either error.
        ListenerToken dropped =
            assets.subscribeToIoErrors([&](const AssetError&) { ++droppedCalls; });
    }
    ListenerToken security =
        assets.subscribeToSecurityErrors([&](const AssetError&) { ++securityCalls; });
    assets.enqueueDirectory("set");
    load(assets);

    ASSERT_EQ(ioErrors.size(), 2u);
    EXPECT_EQ(heldCalls, 2);
    // Two broken files give two errors. The listener resets its token during the first and so
    // misses the second, while the held one counts 2.
    EXPECT_EQ(selfResetCalls, 1) << "a token reset by its own listener stops it at once";
    EXPECT_EQ(droppedCalls, 0);
    EXPECT_EQ(securityCalls, 0) << "input/output errors only reach input/output listeners";
    EXPECT_TRUE(held.active());
    EXPECT_FALSE(selfReset.active());

    // A token outliving its store has nothing left to remove.
    ListenerToken outliving;
    {
        AssetManager shortLived{renderer, root.path()};
        outliving = shortLived.subscribeToIoErrors([](const AssetError&) {});
        EXPECT_TRUE(outliving.active());
    }
    EXPECT_FALSE(outliving.active());
    // Resetting a token whose store is gone must do nothing, as must its destructor at the end of
    // the test.
    outliving.reset();
}

TEST_F(AssetManagerTest, LoadQueueDuringALoadIsRefused) {
    writeGoodSet("set");
    assets.enqueueDirectory("set");
    assets.loadQueue(recordProgress());
    std::vector<double> refused;
    assets.enqueueDirectory("set");
    // The refused call does not run its handler at all, and the running load keeps the handler it
    // was started with, which still sees it through to 1.0.
    assets.loadQueue([&](double ratio) { refused.push_back(ratio); });
    pumpUntilDone(assets);
    EXPECT_TRUE(refused.empty());
    expectProgressMonotoneEndingAtOne();
}

// Notes which rows of which texture the store writes, and what each band starts with.
class BandRecorder : public NullRenderer {
public:
    // The texture pointer does not keep its texture alive. The tests use it to tell textures apart
    // and, during the load, to read a height.
    struct Band {
        TextureBase* texture;
        int firstRow;
        int rowCount;
        std::uint8_t firstByte;
    };
    // Replaces the base renderer's method and only records. It reads the first byte of the data,
    // so a band must hold at least one row.
    void writeTextureRows(TextureBase& texture, int firstRow, int rowCount,
                          const std::uint8_t* premultipliedRgba) override {
        bands.push_back({&texture, firstRow, rowCount, premultipliedRgba[0]});
    }
    std::vector<Band> bands;
};

TEST_F(AssetManagerTest, LargePicturesReachTheGpuWholeABandAtATimeAndPremultiplied) {
    // 64 MB: more than one frame's budget takes.
    root.write("big/page.png", makePng(4096, 4096, 0xff8000, 128));
    root.write("big/small.png", makePng(8, 8));
    auto recorder = std::make_shared<BandRecorder>();
    AssetManager store(recorder, root.path());
    store.enqueueDirectory("big");
    store.loadQueue(recordProgress());
    int pumpsWhilePartlyWritten = 0;
    for (int i = 0; i < 20000 && store.isLoading(); ++i) {
        store.pump();
        // The other picture is 8 rows high, so a height of 4096 identifies the large page before
        // it can be asked for by name.
        const bool started = std::any_of(
            recorder->bands.begin(), recorder->bands.end(),
            [](const BandRecorder::Band& band) { return band.texture->height() == 4096; });
        if (store.isLoading() && started) {
            // Nothing of the load is offered while a page is only partly written.
            EXPECT_FALSE(store.getTexture("page"));
            ++pumpsWhilePartlyWritten;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(store.isLoading());
    const auto page = store.getTexture("page");
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->base()->isOpaque());
    EXPECT_TRUE(store.getTexture("small")->base()->isOpaque());
    // The row at which the next band must start. Each band has to continue exactly where the last
    // one ended, so a gap, an overlap or a swapped order fails, and the final value proves that
    // all 4096 rows were written.
    int next = 0;
    int bandsOfPage = 0;
    for (const BandRecorder::Band& band : recorder->bands) {
        if (band.texture != page->base()) {
            continue;
        }
        EXPECT_EQ(band.firstRow, next);
        // 255 at half alpha, premultiplied on the way.
        EXPECT_EQ(band.firstByte, 128);
        next += band.rowCount;
        ++bandsOfPage;
    }
    EXPECT_EQ(next, 4096);
    EXPECT_GT(bandsOfPage, 1);
    // Makes sure the check inside the loop really ran; a page written within a single pump would
    // otherwise pass without testing anything.
    EXPECT_GT(pumpsWhilePartlyWritten, 0);
    EXPECT_EQ(progress.back(), 1.0);
}

TEST_F(AssetManagerTest, PurgeWhileAPictureIsPartlyWrittenDropsIt) {
    root.write("big/page.png", makePng(4096, 4096));
    auto recorder = std::make_shared<BandRecorder>();
    AssetManager store(recorder, root.path());
    listen(store);
    store.enqueueDirectory("big");
    store.loadQueue(recordProgress());
    // Stops at the first band, so the purge falls between two bands of one picture. This relies on
    // the page being larger than one pump writes, which the assertion on isLoading below confirms.
    for (int i = 0; i < 20000 && recorder->bands.empty(); ++i) {
        store.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(recorder->bands.empty());
    ASSERT_TRUE(store.isLoading());
    const std::size_t bandsBefore = recorder->bands.size();
    store.purge();
    pumpForAWhile(store);
    // No row may be written after the purge, since the remaining bands would go to a texture the
    // store has given up.
    EXPECT_EQ(recorder->bands.size(), bandsBefore);
    EXPECT_FALSE(store.getTexture("page"));
    EXPECT_TRUE(ioErrors.empty());
}

TEST_F(AssetManagerTest, TextureOptionsAreTakenWhenADirectoryIsQueued) {
    root.write("ui/button.png", makePng(2, 2));
    writeGoodSet("game");
    const TextureOptions compressed{TextureFormat::CompressedWithAlpha, false, false};
    const TextureOptions background{TextureFormat::UncompressedBgra, true, true};
    assets.setTextureOptions(compressed);
    assets.enqueueDirectory("game");
    // Going back to the defaults must not reach the directory queued above. If the options were
    // read when the load starts, "main" and "logo" would lose the compressed format.
    assets.setTextureOptions({});
    assets.enqueueDirectory("ui", background);
    load(assets);
    EXPECT_EQ(assets.textureOptionsOf("main"), compressed);
    EXPECT_EQ(assets.textureOptionsOf("logo"), compressed);
    EXPECT_EQ(assets.textureOptionsOf("button"), background);
    EXPECT_FALSE(assets.textureOptionsOf("missing"));
}

TEST_F(AssetManagerTest, ScaleFactorIsTakenWhenADirectoryIsQueued) {
    root.write("a/one.png", makePng(12, 12));
    root.write("b/two.png", makePng(12, 12));
    assets.setScaleFactor(1.2);
    assets.enqueueDirectory("a");
    assets.setScaleFactor(2.4);
    assets.enqueueDirectory("b");
    load(assets);
    // 12 / 1.2 = 10 and 12 / 2.4 = 5. Had the store used the scale in force when the load starts,
    // both textures would be 5 wide.
    EXPECT_DOUBLE_EQ(assets.getTexture("one")->width(), 10.0);
    EXPECT_DOUBLE_EQ(assets.getTexture("two")->width(), 5.0);
}

TEST_F(AssetManagerTest, PrefixQueriesAreSortedAndExact) {
    const auto page = [&] { return renderer->createTexture(8, 8, nullptr); };
    // Given out of order, and with neighbours of the prefix "main": "mai" is too short and "menu"
    // differs in its second letter, so a search that stops a step early or late would show up.
    for (const char* name : {"menu", "mainExtra", "main", "levels1", "mai"}) {
        assets.addTextureAtlas(name, std::make_shared<TextureAtlas>(page()));
    }
    auto coins = std::make_shared<TextureAtlas>(page());
    coins->addRegion("coin/0002", {0, 0, 1, 1});
    coins->addRegion("coin/0000", {0, 0, 1, 1});
    coins->addRegion("coinBig", {0, 0, 1, 1});
    // Takes the place of the empty "main" added in the loop, which is why five atlases are still
    // counted below.
    assets.addTextureAtlas("main", coins);
    // A loose texture whose name falls between two atlas regions. The query has to merge both
    // sources into one sorted list, and coinBig stays out because the prefix includes the slash.
    assets.addTexture("coin/0001", page());

    EXPECT_EQ(assets.getTextureAtlasNames("main"), (std::vector<std::string>{"main", "mainExtra"}));
    EXPECT_TRUE(assets.getTextureAtlasNames("planet").empty());
    EXPECT_EQ(assets.getTextureAtlasNames().size(), 5u);
    EXPECT_EQ(assets.getTextureNames("coin/"),
              (std::vector<std::string>{"coin/0000", "coin/0001", "coin/0002"}));
    const auto frames = assets.getTextures("coin/");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1], assets.getTexture("coin/0001"));
    EXPECT_EQ(frames[2], coins->getTexture("coin/0002"));
}

TEST_F(AssetManagerTest, AddingUnderAUsedNameReplaces) {
    const auto first = renderer->createTexture(2, 2, nullptr);
    const auto second = renderer->createTexture(4, 4, nullptr);
    assets.addTexture("logo", first);
    assets.addTexture("logo", second);
    EXPECT_EQ(assets.getTexture("logo"), second);
    EXPECT_EQ(assets.getTextureNames(), (std::vector<std::string>{"logo"}));

    const auto atlasA = std::make_shared<TextureAtlas>(first);
    const auto atlasB = std::make_shared<TextureAtlas>(second);
    assets.addTextureAtlas("main", atlasA);
    assets.addTextureAtlas("main", atlasB);
    EXPECT_EQ(assets.getTextureAtlas("main"), atlasB);
    EXPECT_EQ(assets.getTextureAtlasNames(), (std::vector<std::string>{"main"}));

    assets.removeTexture("logo");
    // Removing a name that is already gone must be harmless.
    assets.removeTexture("logo");
    EXPECT_FALSE(assets.getTexture("logo"));
}

TEST_F(AssetManagerTest, TexturesCopiedToAnotherStoreOutliveTheirFirstStore) {
    writeGoodSet("levels/2/2x");
    // Watches the page without keeping it alive, so it can tell when the last real owner has let
    // go.
    std::weak_ptr<TextureBase> page;
    std::shared_ptr<Texture> button;
    {
        AssetManager scene(renderer, root.path());
        listen(scene);
        scene.enqueueDirectory("levels/2/2x");
        load(scene);
        button = scene.getTexture("hudPauseButton");
        ASSERT_TRUE(button);
        page = button->sharedBase();
        // The loading between plays copies atlases, then every texture name.
        for (const std::string& name : scene.getTextureAtlasNames()) {
            assets.addTextureAtlas(name, scene.getTextureAtlas(name));
        }
        // This list includes the regions of the atlases, so a button is held both through its
        // atlas and as a texture of its own. The purge at the end has to release both.
        for (const std::string& name : scene.getTextureNames()) {
            assets.addTexture(name, scene.getTexture(name));
        }
        scene.purge();
    }
    // Without this the test's own pointer would keep the page alive and the next check would prove
    // nothing about the second store.
    button.reset();
    EXPECT_FALSE(page.expired());
    EXPECT_TRUE(assets.getTextureAtlas("main"));
    EXPECT_TRUE(assets.getTexture("logo"));
    EXPECT_EQ(assets.getTexture("hudPauseButton")->sharedBase(), page.lock());

    assets.purge();
    EXPECT_TRUE(page.expired()) << "the last store let go";
}

TEST_F(AssetManagerTest, CopyFromSharesEverything) {
    writeGoodSet("set");
    root.write("set/boom.wav", makeWav());
    root.write("set/Rise.json", TIMELINE);
    auto scene = std::make_unique<AssetManager>(renderer, root.path());
    scene->enqueueDirectory("set");
    load(*scene);
    const auto logo = scene->getTexture("logo");
    // A different texture under a name the other store also uses. The copied one must replace it.
    assets.addTexture("logo", renderer->createTexture(1, 1, nullptr));
    assets.copyFrom(*scene);
    // The source store goes before the checks, so whatever is still found must be held by the
    // receiving store itself.
    scene.reset();
    EXPECT_EQ(assets.getTexture("logo"), logo);
    EXPECT_TRUE(assets.getTextureAtlas("main"));
    EXPECT_TRUE(assets.getSoundData("boom"));
    EXPECT_TRUE(assets.createTimelineAnimation("CannonRise"));
}

// Another scale's pictures replace these whole: nothing of the old set stays to be found
// first, and the sounds and timelines stay.
TEST_F(AssetManagerTest, RemovingThePicturesKeepsTheSoundsAndTimelines) {
    writeGoodSet("set");
    root.write("set/boom.wav", makeWav());
    root.write("set/Rise.json", TIMELINE);
    root.write("fonts/basic.fnt", makeTextFont("Darorizu Basic", "basic.png"));
    root.write("fonts/basic.png", makePng(16, 16));
    assets.enqueueDirectory("set");
    assets.enqueueDirectory("fonts");
    load(assets);
    ASSERT_TRUE(assets.getBitmapFont("Darorizu Basic"));
    // Added by hand and not by a load, to show that removePictures also drops textures that came
    // from no directory.
    assets.addTexture("loose", renderer->createTexture(1, 1, nullptr));
    assets.removePictures();
    EXPECT_TRUE(assets.getTextureAtlasNames().empty());
    EXPECT_TRUE(assets.getTextureNames().empty());
    EXPECT_FALSE(assets.getTexture("logo"));
    EXPECT_TRUE(assets.getBitmapFontNames().empty());
    EXPECT_FALSE(assets.textureOptionsOf("main"));
    EXPECT_TRUE(assets.getSoundData("boom"));
    EXPECT_TRUE(assets.createTimelineAnimation("CannonRise"));
}

TEST_F(AssetManagerTest, AFrameClockCanDriveTheLoad) {
    writeGoodSet("set");
    auto store = std::make_shared<AssetManager>(renderer, root.path());
    Clock clock;
    // The clock is the only thing that drives this store: there is no pump call here, so all
    // progress must come from advanceTime.
    clock.add(store);
    store->enqueueDirectory("set");
    store->loadQueue(recordProgress());
    for (int i = 0; i < 20000 && store->isLoading(); ++i) {
        clock.advanceTime(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(store->getTexture("logo"));
    expectProgressMonotoneEndingAtOne();
}

// Files read ahead, then changed on disk: which picture the load registers shows whether it
// took the read made ahead or read the file again.
class AssetManagerReadAheadTest : public AssetManagerTest {
protected:
    // The logo is 8 pixels wide when read ahead and 16 after the change. The load that follows
    // therefore tells by the width which read it used. The store is not pumped here, so the
    // reading must get on without the frame loop.
    void readAheadThenChange(AssetManager& store, const TextureOptions& options) {
        writeGoodSet("game");
        store.prefetchDirectories({{"game", options}});
        // Time for the workers to read every file.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        root.write("game/logo.png", makePng(16, 4));
    }
};

TEST_F(AssetManagerReadAheadTest, TheNextLoadTakesWhatWasReadAheadUnderItsOptions) {
    const TextureOptions compressed{TextureFormat::CompressedWithAlpha, false, false};
    readAheadThenChange(assets, compressed);
    EXPECT_TRUE(assets.getTextureNames().empty()) << "reading ahead registers nothing";
    assets.enqueueDirectory("game", compressed);
    load(assets);
    // The good set consists of three files, main.png, main.xml and logo.png, and every one must
    // come from the earlier read.
    EXPECT_EQ(assets.lastLoadStatistics().filesReadAhead, 3);
    EXPECT_DOUBLE_EQ(assets.getTexture("logo")->nativeWidth(), 8.0) << "as it was read ahead";
    EXPECT_TRUE(assets.getTexture("coin/0000"));
    EXPECT_EQ(assets.textureOptionsOf("main"), compressed);
    expectProgressMonotoneEndingAtOne();
}

TEST_F(AssetManagerReadAheadTest, WhatTheLoadCannotUseIsReadAgain) {
    struct Case {
        const char* name;
        TextureOptions options;
        double scale;
        bool purgeFirst;
        int workers;
    };
    const TextureOptions plain{};
    const TextureOptions mipmapped{TextureFormat::UncompressedBgra, true, false};
    const int sameWorkers = AssetManager::DEFAULT_PARALLEL_LOADS;
    // Each row changes one condition from the case in which the earlier read is usable: the
    // options, the scale, a purge in between or the number of workers.
    for (const Case& c : {Case{"other options", mipmapped, 1.0, false, sameWorkers},
                          Case{"other scale", plain, 2.0, false, sameWorkers},
                          Case{"purged in between", plain, 1.0, true, sameWorkers},
                          Case{"other workers", plain, 1.0, false, sameWorkers + 1}}) {
        SCOPED_TRACE(c.name);
        AssetManager store(renderer, root.path());
        readAheadThenChange(store, plain);
        if (c.purgeFirst) {
            store.purge();
        }
        store.setScaleFactor(c.scale);
        store.setNumParallelLoads(c.workers);
        store.enqueueDirectory("game", c.options);
        store.loadQueue({});
        pumpUntilDone(store);
        EXPECT_EQ(store.lastLoadStatistics().filesReadAhead, 0);
        // Measured in pixels, not points. At scale 2 the new picture is 16 / 2 = 8 points wide,
        // which could be mistaken for the old picture's 8 pixels.
        EXPECT_DOUBLE_EQ(store.getTexture("logo")->nativeWidth(), 16.0);
    }
}

TEST_F(AssetManagerReadAheadTest, ABrokenFileReadAheadIsReportedByTheLoadOnly) {
    root.write("game/broken.png", "not a picture");
    readAheadThenChange(assets, {});
    // Pumping with no load running gives the failed read a chance to be reported too early. The
    // error must wait until a load asks for the file.
    pumpForAWhile(assets);
    EXPECT_TRUE(ioErrors.empty());
    assets.enqueueDirectory("game", {});
    load(assets);
    ASSERT_EQ(ioErrors.size(), 1u);
    EXPECT_NE(ioErrors.front().path.find("broken.png"), std::string::npos);
    EXPECT_TRUE(assets.getTexture("logo"));
}

// There is nothing to compare; the test passes when both destructors return. The first store is
// destroyed with a read-ahead and a load started, the second with a read-ahead alone.
TEST_F(AssetManagerTest, DestroyingAStoreWhileItReadsAheadIsSafe) {
    for (int i = 0; i < 20; ++i) {
        root.write("set/tile_" + std::to_string(i) + ".png", makePng(128, 128));
    }
    auto store = std::make_unique<AssetManager>(renderer, root.path());
    store->prefetchDirectories({{"set", {}}});
    store->enqueueDirectory("set");
    store->loadQueue({});
    store.reset();
    auto another = std::make_unique<AssetManager>(renderer, root.path());
    another->prefetchDirectories({{"set", {}}});
    another.reset();
}

TEST_F(AssetManagerTest, DestroyingAStoreDuringALoadIsSafe) {
    for (int i = 0; i < 20; ++i) {
        root.write("set/tile_" + std::to_string(i) + ".png", makePng(128, 128));
    }
    auto store = std::make_unique<AssetManager>(renderer, root.path());
    store->enqueueDirectory("set");
    bool called = false;
    store->loadQueue([&](double) { called = true; });
    store.reset();
    // No pump was made, so neither loadQueue with files waiting nor the destructor may call the
    // handler, whose captured variable would be gone in a store that lived longer.
    EXPECT_FALSE(called);
}

} // namespace
} // namespace platform
