#include "AssetGenerator.hpp"

#include "FontBaker.hpp"
#include "NameTable.hpp"
#include "SoundBank.hpp"
#include "TextureSetWriter.hpp"
#include "TimelineWriter.hpp"
#include "WorkerPool.hpp"

#include <filesystem>

namespace assetgen {

void AssetGenerator::run() const {
    namespace fs = std::filesystem;
    NameTable table = NameTable::load(options_.tablePath);
    fs::path assets = fs::path(options_.outputRoot) / "assets";
    // Start clean so that nothing of an older generator lingers.
    fs::remove_all(assets);
    fs::create_directories(assets);

    WorkerPool pool(options_.fontDir, options_.threads);
    TextureSetWriter textures(pool, assets / "textures");
    for (const std::string& set : table.sets()) {
        for (int scale : {1, 2}) {
            textures.write(set, table.entriesOfSet(set), scale);
        }
    }
    FontBaker(options_.fontDir).write(assets / "fonts");
    SoundBank(pool).write(assets / "audio");
    TimelineWriter().write(assets / "timelines");
}

} // namespace assetgen
