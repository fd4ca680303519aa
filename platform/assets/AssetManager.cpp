/*
 * Loads queued directories into a store keyed by name, keeping decoding off the main thread.
 * loadQueue lists the files and gives them to workers, whose results collect in a shared batch.
 * Repeated calls of pump take them in, upload pictures within a time budget and, once all files
 * are settled, let finishLoad join pages with atlases and fonts and register everything. load_ is
 * set only while a load is under way. A callback may purge the store or start another load, so
 * after each one the code compares generations before it touches load_ again.
 */
#include "platform/assets/AssetManager.hpp"

#include "platform/assets/AssetFileReader.hpp"
#include "platform/assets/AssetPrefetch.hpp"
#include "platform/assets/DisplayAssetFactory.hpp"
#include "platform/assets/LoadBatch.hpp"
#include "platform/assets/LoadWorkers.hpp"
#include "platform/assets/TextureUpload.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/MemoryHints.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <mutex>
#include <set>

namespace platform {

namespace fs = std::filesystem;

// Main-thread bookkeeping of the load under way.
struct LoadState {
    // A decoded picture on the GPU. consumed is set once an atlas or font claims it; pages left
    // unclaimed are registered as textures of their own.
    struct Page {
        std::shared_ptr<Texture> texture;
        int width = 0;
        int height = 0;
        QueuedFile source;
        bool consumed = false;
    };
    template <typename T> struct Described {
        QueuedFile source;
        T description;
    };

    std::uint64_t generation = 0;
    // Shared with the worker jobs, so a decode still running after a purge has somewhere to put
    // its result.
    std::shared_ptr<LoadBatch> batch;
    AssetManager::ProgressHandler onProgress;
    std::size_t total = 0;
    // Counts settled files, failed ones included. Listing errors are not part of total, so they do
    // not count here.
    std::size_t done = 0;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    AssetManager::LoadStatistics statistics;
    // Below any real ratio, so that a first report of 0 still gets through.
    double lastReported = -1.0;
    std::vector<AssetError> listingErrors;
    // Results already moved out of the batch but not yet handled, because the budget of a pump ran
    // out. Only the main thread uses it, so it needs no lock.
    std::deque<LoadedFile> taken;
    // The picture going to the GPU across frames, if any.
    struct Uploading {
        QueuedFile source;
        TextureUpload upload;
    };
    std::unique_ptr<Uploading> uploading;
    // Keyed by normalized path, which is how an atlas or font file finds the picture it names.
    std::map<fs::path, Page> pages;
    std::vector<Described<AtlasDescription>> atlases;
    std::vector<Described<FontDescription>> fonts;
    // Holds one of the two: the playable sound if there was an audio output while loading,
    // otherwise the decoded data.
    struct LoadedSound {
        std::shared_ptr<Sound> sound;
        std::shared_ptr<const SoundData> data;
    };
    std::vector<std::pair<fs::path, LoadedSound>> sounds;
    std::vector<std::pair<fs::path, std::shared_ptr<const TimelineAnimationData>>> timelines;
};

namespace {

AssetError securityError(const std::string& path, std::string message) {
    return AssetError{AssetErrorKind::Security, path, std::move(message)};
}

AssetError ioError(const std::string& path, std::string message) {
    return AssetError{AssetErrorKind::InputOutput, path, std::move(message)};
}

// Compares whole path elements, not characters: /data/app contains /data/app/img but not
// /data/app2. Both paths must be canonical already, or links and ".." would mislead it.
bool isInside(const fs::path& root, const fs::path& candidate) {
    const auto [rootEnd, candidateEnd] =
        std::mismatch(root.begin(), root.end(), candidate.begin(), candidate.end());
    return rootEnd == root.end();
}

template <typename Map> std::vector<std::string> keysOf(const Map& map) {
    std::vector<std::string> names;
    names.reserve(map.size());
    for (const auto& entry : map) {
        names.push_back(entry.first);
    }
    return names;
}

// A missing key gives a default-constructed value, a null pointer for the maps of shared pointers,
// and inserts nothing.
template <typename Map, typename Key> auto findOrNull(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

} // namespace

// The error listeners of one store, in the order they were added.
class AssetManager::ErrorListeners final : public ListenerRegistry {
public:
    struct Listener {
        ListenerId id = 0;
        AssetErrorKind kind = AssetErrorKind::InputOutput;
        ErrorListener callback;
    };
    std::vector<Listener> list;
    ListenerId nextId = 1;

    // Ids start at 1 and are not reused, so an id kept after its listener was removed cannot hit a
    // later one.
    ListenerId add(AssetErrorKind kind, ErrorListener callback) {
        const ListenerId id = nextId++;
        list.push_back(Listener{id, kind, std::move(callback)});
        return id;
    }

    void removeListener(ListenerId id) override {
        const auto found =
            std::find_if(list.begin(), list.end(), [id](const Listener& l) { return l.id == id; });
        if (found == list.end()) {
            return;
        }
        // Goes last, with the list in order again: its captures may hold tokens.
        const ErrorListener dropped = std::move(found->callback);
        list.erase(found);
    }

    // Lets dispatchError skip a listener that an earlier one removed during the same dispatch.
    bool holdsListener(ListenerId id) const override {
        return std::any_of(list.begin(), list.end(),
                           [id](const Listener& l) { return l.id == id; });
    }
};

// The directory is made absolute here, so a later change of the working directory does not move
// it. A scale of zero or less becomes 1.
AssetManager::AssetManager(std::shared_ptr<Renderer> renderer, fs::path applicationDirectory,
                           double scaleFactor, TextureOptions textureOptions)
    : renderer_(std::move(renderer)),
      applicationDirectory_(fs::absolute(applicationDirectory).lexically_normal()),
      scaleFactor_(scaleFactor > 0 ? scaleFactor : 1.0), textureOptions_(textureOptions),
      listeners_(std::make_shared<ErrorListeners>()), prefetch_(std::make_unique<AssetPrefetch>()) {
    MemoryHints::returnLargeBlocksAtOnce();
    MemoryHints::shareArenas();
}

// Jobs not yet started are dropped and the flag stops those that are just about to read, so only
// files already being decoded are left to finish.
AssetManager::~AssetManager() {
    if (load_) {
        load_->batch->cancelled = true;
    }
    load_.reset();
    prefetch_->drop();
    if (workers_) {
        workers_->dropWaiting();
    }
}

void AssetManager::setScaleFactor(double scaleFactor) {
    if (scaleFactor > 0) {
        scaleFactor_ = scaleFactor;
    }
}

void AssetManager::setUploadBudgetMs(double milliseconds) {
    if (milliseconds > 0) {
        uploadBudgetMs_ = milliseconds;
    }
}

// Takes effect the next time workers are asked for; a load under way keeps the threads it has.
void AssetManager::setNumParallelLoads(int count) {
    numParallelLoads_ = std::max(1, count);
}

void AssetManager::enqueueDirectory(const std::string& relativePath) {
    enqueueDirectory(relativePath, textureOptions_);
}

void AssetManager::enqueueDirectory(const std::string& relativePath,
                                    const TextureOptions& options) {
    // Options and scale are stored with the entry, so changing the scale factor later does not
    // touch directories already queued.
    queue_.push_back(QueuedDirectory{relativePath, options, scaleFactor_});
}

// Appends the loadable files below one directory, with their sizes, to files. Problems go into
// errors and are not dispatched here, so no listener runs while a load is being set up.
void AssetManager::listDirectory(const QueuedDirectory& directory,
                                 std::vector<std::pair<std::uintmax_t, QueuedFile>>& files,
                                 std::vector<AssetError>& errors) const {
    const fs::path relative = fs::path(directory.relativePath).lexically_normal();
    // Works on the normalized path, where a way out shows as a leading "..": img/../../x has
    // become ../x by now.
    if (relative.has_root_path() || (!relative.empty() && *relative.begin() == "..")) {
        errors.push_back(securityError(directory.relativePath,
                                       "directory lies outside the application directory"));
        return;
    }
    const fs::path path = (applicationDirectory_ / relative).lexically_normal();
    std::error_code code;
    if (!fs::is_directory(path, code)) {
        errors.push_back(ioError(path.string(), "no such directory"));
        return;
    }
    // Symbolic links may not lead out of the application directory.
    const fs::path root = fs::weakly_canonical(applicationDirectory_, code);
    // Resolves links on both sides before comparing, so a link inside the directory that points
    // elsewhere is noticed.
    const auto escapes = [&](const fs::path& candidate) {
        std::error_code ignored;
        return !isInside(root, fs::weakly_canonical(candidate, ignored));
    };
    if (escapes(path)) {
        errors.push_back(
            securityError(path.string(), "directory lies outside the application directory"));
        return;
    }
    fs::recursive_directory_iterator walk(path, code);
    // The iterator does not follow links to directories, so below the start only links to files
    // need the check. A failed step ends the walk, but the files found until then stay in the
    // list.
    for (; !code && walk != fs::recursive_directory_iterator(); walk.increment(code)) {
        const fs::directory_entry& entry = *walk;
        std::error_code entryCode;
        if (!entry.is_regular_file(entryCode)) {
            continue;
        }
        const std::optional<AssetFileKind> kind = AssetFileReader::kindOf(entry.path());
        if (!kind) {
            continue;
        }
        if (entry.is_symlink(entryCode) && escapes(entry.path())) {
            errors.push_back(securityError(entry.path().string(),
                                           "file lies outside the application directory"));
            continue;
        }
        const std::uintmax_t size = entry.file_size(entryCode);
        // A file whose size cannot be read counts as 0: it is still loaded, just sorted to the
        // end.
        files.emplace_back(entryCode ? 0 : size, QueuedFile{entry.path().lexically_normal(), *kind,
                                                            directory.options, directory.scale});
    }
    if (code) {
        const bool refused = code == std::errc::permission_denied;
        errors.push_back(
            AssetError{refused ? AssetErrorKind::Security : AssetErrorKind::InputOutput,
                       path.string(), "cannot list directory: " + code.message()});
    }
}

// A changed count means a new set of threads. The old set is put aside rather than destroyed,
// because destroying it would make the main thread wait for its running decodes.
LoadWorkers& AssetManager::workersFor(int count) {
    if (!workers_ || workers_->threadCount() != count) {
        if (workers_) {
            // Its reads ahead may be among the jobs dropped.
            prefetch_->drop();
            workers_->dropWaiting();
            retiredWorkers_.push_back(std::move(workers_));
        }
        workers_ = std::make_unique<LoadWorkers>(count);
    }
    return *workers_;
}

void AssetManager::reapRetiredWorkers() {
    // Only idle sets are joined, so the main thread never waits on a decode.
    std::erase_if(retiredWorkers_,
                  [](const std::unique_ptr<LoadWorkers>& workers) { return workers->idle(); });
}

// During a load the call leaves the queue as it is, so those directories can go into a later load.
// An empty queue reports 1 at once, from within this call.
void AssetManager::loadQueue(ProgressHandler onProgress) {
    if (load_) {
        logLine("AssetManager: loadQueue ignored, a load is under way");
        return;
    }
    std::vector<QueuedDirectory> directories;
    directories.swap(queue_);
    if (directories.empty()) {
        if (onProgress) {
            onProgress(1.0);
        }
        return;
    }
    auto load = std::make_unique<LoadState>();
    // A new number for each load, so code returning from a callback can tell this load from the
    // one that replaced it.
    load->generation = ++generation_;
    load->batch = std::make_shared<LoadBatch>();
    load->onProgress = std::move(onProgress);
    std::vector<std::pair<std::uintmax_t, QueuedFile>> files;
    for (const QueuedDirectory& directory : directories) {
        listDirectory(directory, files, load->listingErrors);
    }
    // Largest first, over the whole queue: the big pages decode longest, and starting them
    // early keeps every worker busy to the end instead of waiting on one late page.
    std::stable_sort(files.begin(), files.end(),
                     [](const auto& left, const auto& right) { return left.first > right.first; });
    load->total = files.size();
    const std::shared_ptr<LoadBatch> batch = load->batch;
    load_ = std::move(load);
    // The load stays open with a total of 0: the next pump dispatches the listing errors and then
    // finishes it, so completion is reported the same way as for a load with files.
    if (files.empty()) {
        prefetch_->drop();
        return;
    }
    LoadWorkers& workers = workersFor(numParallelLoads_);
    for (auto& entry : files) {
        // True means the read-ahead delivers this file into the batch, so it must not be submitted
        // as well. The entry is moved from only after a refusal.
        if (prefetch_->handOver(entry.second, batch)) {
            ++load_->statistics.filesReadAhead;
            continue;
        }
        // The job owns the batch and its file and does not hold this object, so it can outlast the
        // load. The flag is looked at before reading, the costly part.
        workers.submit([batch, file = std::move(entry.second)] {
            if (batch->cancelled) {
                return;
            }
            batch->hand(AssetFileReader::readTimed(file));
        });
    }
    // What was read ahead for a load that turned out different.
    prefetch_->drop();
}

// Lists and sorts as loadQueue does but leaves the queue alone. The results wait in prefetch_
// until a loadQueue claims them file by file with handOver; whatever that load does not claim is
// dropped.
void AssetManager::prefetchDirectories(const std::vector<DirectoryToRead>& directories) {
    std::vector<std::pair<std::uintmax_t, QueuedFile>> listed;
    // Listing errors are the load's to report, when it lists the directories again.
    std::vector<AssetError> ignored;
    for (const DirectoryToRead& directory : directories) {
        listDirectory(QueuedDirectory{directory.relativePath, directory.options, scaleFactor_},
                      listed, ignored);
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const auto& left, const auto& right) { return left.first > right.first; });
    std::vector<QueuedFile> files;
    files.reserve(listed.size());
    for (auto& entry : listed) {
        files.push_back(std::move(entry.second));
    }
    prefetch_->start(files, workersFor(numParallelLoads_));
}

// Drives the load one step: listing errors first, then results, then either the finish or a
// progress report. Without regular calls nothing reaches the store, even when the workers are
// done.
void AssetManager::pump() {
    uploadedLastPump_ = false;
    reapRetiredWorkers();
    if (!load_) {
        return;
    }
    if (!load_->listingErrors.empty()) {
        std::vector<AssetError> errors;
        // Emptied before dispatching, so no error is reported twice and the loop does not walk a
        // list inside load_, which a listener may destroy.
        errors.swap(load_->listingErrors);
        for (const AssetError& error : errors) {
            if (!dispatchError(error)) {
                return;
            }
        }
    }
    if (!takeResults()) {
        return;
    }
    if (load_->done >= load_->total) {
        finishLoad();
        return;
    }
    // The last share is kept for registering, so 1 means everything is in the store.
    reportProgress(static_cast<double>(load_->done) / static_cast<double>(load_->total + 1));
}

// Returns false if a callback ended or replaced the load; the caller must then leave load_ alone,
// as it may be null.
bool AssetManager::takeResults() {
    const std::uint64_t generation = load_->generation;
    {
        // Held only while results are moved over, so workers never wait for an upload.
        std::lock_guard lock(load_->batch->mutex);
        for (LoadedFile& file : load_->batch->ready) {
            load_->taken.push_back(std::move(file));
        }
        load_->batch->ready.clear();
    }
    const auto start = std::chrono::steady_clock::now();
    const auto spentMs = [&start] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    // Whatever is ready comes in until the budget is spent, a band of a picture at least.
    bool uploaded = false;
    // Each turn either continues the picture in progress or starts on the next result, so at most
    // one picture is partly uploaded at a time.
    while (true) {
        if (load_->uploading) {
            LoadState::Uploading& uploading = *load_->uploading;
            const double left = std::max(uploadBudgetMs_ - spentMs(), 0.0);
            // Applies only after a first step: even with a tiny budget each pump uploads
            // something, and the load cannot stall.
            if (uploaded && left <= 0.0) {
                break;
            }
            const double before = spentMs();
            // Turns the time left into bytes by the measured speed: 2 ms at 100,000 bytes per ms
            // asks for 200,000 bytes.
            const std::size_t bytes =
                uploading.upload.writeRows(static_cast<std::size_t>(left * uploadBytesPerMs_));
            noteRate(uploadBytesPerMs_, bytes, spentMs() - before);
            uploaded = true;
            uploadedLastPump_ = true;
            // The rest stays in load_->uploading and goes on in the next pump.
            if (!uploading.upload.isComplete()) {
                break;
            }
            // A picture counts as done only when its last row is uploaded; other files count as
            // soon as they are taken.
            ++load_->done;
            releaseOffMainThread(uploading.upload.takeImage());
            load_->pages[uploading.source.path] =
                LoadState::Page{uploading.upload.texture(), uploading.upload.width(),
                                uploading.upload.height(), uploading.source};
            // uploading refers to this object, so nothing may use it after the reset.
            load_->uploading.reset();
            continue;
        }
        if (load_->taken.empty() || (uploaded && spentMs() > uploadBudgetMs_)) {
            break;
        }
        // Making a texture takes time of its own (the driver touches all its memory), so a
        // picture that would run past the budget waits for the next pump.
        if (const auto* next = std::get_if<DecodedImage>(&load_->taken.front().content);
            next != nullptr && uploaded &&
            spentMs() + static_cast<double>(next->byteCount()) / createBytesPerMs_ >
                uploadBudgetMs_) {
            break;
        }
        // Moved into a local first, because a listener called further down may purge the load and
        // its queue with it; path and the error passed on refer to this copy.
        LoadedFile file = std::move(load_->taken.front());
        load_->taken.pop_front();
        const fs::path& path = file.source.path;
        LoadStatistics& statistics = load_->statistics;
        ++statistics.files;
        statistics.workerMilliseconds += file.workerMilliseconds;
        if (file.workerMilliseconds > statistics.longestFileMilliseconds) {
            statistics.longestFileMilliseconds = file.workerMilliseconds;
            statistics.longestFile = path.string();
        }
        if (auto* image = std::get_if<DecodedImage>(&file.content)) {
            std::unique_ptr<LoadState::Uploading> uploading;
            // Without a renderer nothing is created and the picture ends in the same error as a
            // failed upload.
            if (renderer_) {
                // Read before the image is moved into the upload, as the rate below needs it.
                const std::size_t bytes = image->byteCount();
                const double before = spentMs();
                uploading.reset(new LoadState::Uploading{
                    file.source, TextureUpload(*renderer_, std::move(*image), file.source.scale)});
                noteRate(createBytesPerMs_, bytes, spentMs() - before);
            }
            if (!uploading || !uploading->upload.texture()) {
                // Counted before the dispatch, after which load_ may no longer be there.
                ++load_->done;
                if (!dispatchError(ioError(path.string(), "texture upload failed"))) {
                    return false;
                }
                continue;
            }
            load_->uploading = std::move(uploading);
            continue;
        }
        // From here on the file is settled whatever it holds. One with std::monostate matches none
        // of the branches: it counts as done and is stored nowhere.
        ++load_->done;
        if (auto* atlas = std::get_if<AtlasDescription>(&file.content)) {
            load_->atlases.push_back({file.source, std::move(*atlas)});
        } else if (auto* font = std::get_if<FontDescription>(&file.content)) {
            load_->fonts.push_back({file.source, std::move(*font)});
        } else if (auto* sound = std::get_if<std::shared_ptr<const SoundData>>(&file.content)) {
            LoadState::LoadedSound loaded{nullptr, *sound};
            // With an audio output the sound is made now and the decoded data let go; without one
            // the data is kept, to be fetched through getSoundData.
            if (audio_) {
                loaded.sound =
                    audio_->loadSound((*sound)->wav.data(), (*sound)->wav.size(), (*sound)->name);
                loaded.data = nullptr;
                // Making a sound takes main-thread time as well, so it counts as this pump's step
                // and the budget applies from here on.
                uploaded = true;
                if (!loaded.sound) {
                    if (!dispatchError(ioError(path.string(), "sound cannot be decoded"))) {
                        return false;
                    }
                    continue;
                }
            }
            load_->sounds.emplace_back(path, std::move(loaded));
        } else if (auto* timeline =
                       std::get_if<std::shared_ptr<const TimelineAnimationData>>(&file.content)) {
            load_->timelines.emplace_back(path, std::move(*timeline));
        } else if (auto* error = std::get_if<AssetError>(&file.content)) {
            if (!dispatchError(*error)) {
                return false;
            }
        }
    }
    return load_ && load_->generation == generation;
}

// The job does nothing; what matters is who lets go of the image last. That is the worker, unless
// it finishes before this function returns.
void AssetManager::releaseOffMainThread(DecodedImage image) {
    // Giving a large buffer back to the system takes milliseconds of unmapping.
    if (!workers_) {
        // With no workers the image is simply freed here, on return.
        return;
    }
    auto held = std::make_shared<DecodedImage>(std::move(image));
    workers_->submit([held] {});
}

// Keeps an estimate that drops at once and rises slowly. From 1000 bytes per ms, a step at 600
// sets it to 600, while one at 1400 gives 0.75 * 1000 + 0.25 * 1400 = 1100. Steps under 64 KiB are
// ignored.
void AssetManager::noteRate(double& bytesPerMs, std::size_t bytes, double milliseconds) {
    // Too short a step says little; a slow one counts at once, so the next is planned smaller.
    if (bytes < 64 * 1024 || milliseconds <= 0.0) {
        return;
    }
    const double rate = static_cast<double>(bytes) / milliseconds;
    bytesPerMs = rate < bytesPerMs ? rate : 0.75 * bytesPerMs + 0.25 * rate;
}

// Builds atlases and fonts in local lists, dispatches the errors found, and only then changes the
// store. If a listener purges or replaces the load, it returns false with nothing registered.
bool AssetManager::finishLoad() {
    LoadState& load = *load_;
    const auto byPath = [](const auto& left, const auto& right) {
        return left.source.path < right.source.path;
    };
    // Workers finish in no fixed order. Sorting by path means that, of two files with the same
    // name in different directories, the later path wins in every run.
    std::sort(load.atlases.begin(), load.atlases.end(), byPath);
    std::sort(load.fonts.begin(), load.fonts.end(), byPath);
    std::sort(load.sounds.begin(), load.sounds.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    std::sort(load.timelines.begin(), load.timelines.end());

    std::vector<AssetError> errors;
    std::vector<std::pair<std::string, std::shared_ptr<TextureAtlas>>> atlases;
    std::vector<std::pair<std::string, TextureOptions>> atlasOptions;
    for (const auto& [source, description] : load.atlases) {
        // The image is named relative to the atlas file; normalizing turns gfx/ui/../page.png into
        // gfx/page.png, the form used as key in pages.
        const fs::path pagePath =
            (source.path.parent_path() / description.imagePath).lexically_normal();
        const auto page = load.pages.find(pagePath);
        if (page == load.pages.end()) {
            errors.push_back(ioError(source.path.string(),
                                     "atlas image missing or unreadable: " + pagePath.string()));
            continue;
        }
        // A page whose atlas is broken is not offered on its own either.
        page->second.consumed = true;
        // Possible only now that the page's real size is known. An empty string means that all
        // regions fit.
        const std::string outside =
            description.findRegionOutside(page->second.width, page->second.height);
        if (!outside.empty()) {
            errors.push_back(
                ioError(source.path.string(), "region " + outside + " lies outside its page"));
            continue;
        }
        // The file name without extension, so ui/menu.xml is stored as "menu".
        const std::string name = source.path.stem().string();
        atlases.emplace_back(name,
                             DisplayAssetFactory::makeAtlas(page->second.texture, description));
        atlasOptions.emplace_back(name, source.options);
    }
    std::vector<std::pair<std::string, std::shared_ptr<BitmapFont>>> fonts;
    for (const auto& [source, description] : load.fonts) {
        // Runs parallel to pageSizes and, as long as no page is missing, to the description's
        // pages. A gap would shift the indexes, so a font with a missing page is dropped as a
        // whole.
        std::vector<std::shared_ptr<Texture>> pageTextures;
        std::vector<std::pair<int, int>> pageSizes;
        std::string missing;
        for (const FontPageDescription& file : description.pages) {
            if (file.inAtlas()) {
                // Atlases of this load are not in the store yet, so they are passed along for the
                // lookup.
                std::shared_ptr<Texture> region = atlasRegionForFont(atlases, file);
                if (!region) {
                    missing = "atlas " + file.atlas + " region " + file.region;
                    continue;
                }
                pageTextures.push_back(region);
                // Region sizes are fractional numbers; rounding keeps a width of 127.9999 from
                // being cut to 127 and failing the glyph check.
                pageSizes.emplace_back(static_cast<int>(std::lround(region->nativeWidth())),
                                       static_cast<int>(std::lround(region->nativeHeight())));
                continue;
            }
            const fs::path pagePath = (source.path.parent_path() / file.file).lexically_normal();
            const auto page = load.pages.find(pagePath);
            if (page == load.pages.end()) {
                missing = pagePath.string();
                continue;
            }
            page->second.consumed = true;
            pageTextures.push_back(page->second.texture);
            pageSizes.emplace_back(page->second.width, page->second.height);
        }
        if (!missing.empty()) {
            errors.push_back(
                ioError(source.path.string(), "font page missing or unreadable: " + missing));
            continue;
        }
        const std::string outside = description.findGlyphOutside(pageSizes);
        if (!outside.empty()) {
            errors.push_back(
                ioError(source.path.string(), "glyph " + outside + " lies outside its page"));
            continue;
        }
        std::shared_ptr<BitmapFont> font = DisplayAssetFactory::makeFont(pageTextures, description);
        if (!font) {
            errors.push_back(ioError(source.path.string(), "font cannot be built"));
            continue;
        }
        // Fonts are stored under the face name from their description, not under the file name as
        // atlases are.
        fonts.emplace_back(description.face, std::move(font));
    }
    // Must stay ahead of the registration below: this is the last point at which a listener can
    // call the load off with the store unchanged.
    for (const AssetError& error : errors) {
        if (!dispatchError(error)) {
            return false;
        }
    }

    for (auto& [name, atlas] : atlases) {
        addTextureAtlas(name, std::move(atlas));
    }
    for (const auto& [name, options] : atlasOptions) {
        optionsByName_[name] = options;
    }
    for (auto& [name, font] : fonts) {
        addBitmapFont(name, std::move(font));
    }
    // Pages no atlas or font has claimed become textures of their own, named after their file.
    for (auto& [path, page] : load_->pages) {
        if (!page.consumed) {
            const std::string name = path.stem().string();
            addTexture(name, page.texture);
            optionsByName_[name] = page.source.options;
        }
    }
    for (auto& [path, sound] : load_->sounds) {
        sounds_[path.stem().string()] = StoredSound{std::move(sound.sound), std::move(sound.data)};
    }
    for (auto& [path, timeline] : load_->timelines) {
        // Copied first: the pointer is moved in the same call, and a reference into its data
        // should not depend on what becomes of it there.
        const std::string name = timeline->name();
        addTimelineAnimation(name, std::move(timeline));
    }
    // Handler and statistics are saved before load_ is reset, and the handler runs last. With
    // load_ already empty it can call loadQueue for the next load without being turned away.
    ProgressHandler onProgress = std::move(load_->onProgress);
    statistics_ = std::move(load_->statistics);
    // Time from loadQueue until now, including the gaps between pumps; workerMilliseconds adds up
    // all threads and can be larger.
    statistics_.wallMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - load_->started)
            .count();
    load_.reset();
    // The decode buffers and file contents of the load are freed by now.
    MemoryHints::collectNow();
    if (onProgress) {
        onProgress(1.0);
    }
    return true;
}

// Logs the error and calls the listeners of its kind. Returns whether the same load is still under
// way. The error passed in must not live inside load_, since a listener may destroy that.
bool AssetManager::dispatchError(const AssetError& error) {
    const std::uint64_t generation = load_ ? load_->generation : generation_;
    logLine("AssetManager: " + error.path + ": " + error.message);
    // A copy, so listeners may add or remove listeners; removed ones are not called.
    const std::vector<ErrorListeners::Listener> listeners = listeners_->list;
    for (const ErrorListeners::Listener& listener : listeners) {
        // Checked before each listener, so the remaining ones hear nothing more once the load they
        // belong to is gone.
        if (!load_ || load_->generation != generation) {
            return false;
        }
        if (listener.kind == error.kind && listeners_->holdsListener(listener.id)) {
            listener.callback(error);
        }
    }
    return load_ && load_->generation == generation;
}

// Passes on only values above the last one, so a pump that settled no file stays silent.
bool AssetManager::reportProgress(double ratio) {
    if (ratio <= load_->lastReported) {
        return true;
    }
    load_->lastReported = ratio;
    const std::uint64_t generation = load_->generation;
    // A copy, so that a handler that purges the store does not destroy itself while it runs.
    ProgressHandler onProgress = load_->onProgress;
    if (onProgress) {
        onProgress(ratio);
    }
    return load_ && load_->generation == generation;
}

AssetManager::ListenerId AssetManager::addIoErrorListener(ErrorListener listener) {
    return listeners_->add(AssetErrorKind::InputOutput, std::move(listener));
}

AssetManager::ListenerId AssetManager::addSecurityErrorListener(ErrorListener listener) {
    return listeners_->add(AssetErrorKind::Security, std::move(listener));
}

void AssetManager::removeErrorListener(ListenerId id) {
    listeners_->removeListener(id);
}

// The token refers to the listener registry and not to the manager, so giving it up needs only the
// registry.
ListenerToken AssetManager::subscribeToIoErrors(ErrorListener listener) {
    return ListenerToken(listeners_, addIoErrorListener(std::move(listener)));
}

ListenerToken AssetManager::subscribeToSecurityErrors(ErrorListener listener) {
    return ListenerToken(listeners_, addSecurityErrorListener(std::move(listener)));
}

// Ends a load without a final progress report and empties store and queue. Listeners and worker
// threads are kept, so the manager can be used again straight away.
void AssetManager::purge() {
    if (load_) {
        load_->batch->cancelled = true;
        if (workers_) {
            workers_->dropWaiting();
        }
    }
    prefetch_->drop();
    ++generation_;
    // Moved out first: destroying textures or handlers may call back into the store.
    auto load = std::move(load_);
    auto atlases = std::move(atlases_);
    auto textures = std::move(textures_);
    auto fonts = std::move(fonts_);
    auto sounds = std::move(sounds_);
    auto timelines = std::move(timelines_);
    // A moved-from map is valid but not guaranteed empty, so each is cleared. The old contents die
    // with the locals at the end, when the store is already empty.
    atlases_.clear();
    textures_.clear();
    fonts_.clear();
    sounds_.clear();
    timelines_.clear();
    optionsByName_.clear();
    queue_.clear();
}

std::shared_ptr<Texture> AssetManager::atlasRegionForFont(
    const std::vector<std::pair<std::string, std::shared_ptr<TextureAtlas>>>& loading,
    const FontPageDescription& page) const {
    // An atlas of the same load goes in with the font; otherwise one already in the store.
    std::shared_ptr<TextureAtlas> atlas;
    // Runs on after a match, so the last atlas of that name counts, the same one that remains when
    // they are registered in this order.
    for (const auto& [name, candidate] : loading) {
        if (name == page.atlas) {
            atlas = candidate;
        }
    }
    if (!atlas) {
        atlas = getTextureAtlas(page.atlas);
    }
    std::shared_ptr<Texture> region = atlas ? atlas->getTexture(page.region) : nullptr;
    // Glyph rectangles are measured from the stored pixels' corner: a trimmed one would shift.
    return region && !region->frame() ? region : nullptr;
}

// The map is sorted, so names with a common prefix lie side by side: among bar, btn_a, btn_b and
// cat, "btn" starts at btn_a and stops at cat. An empty prefix gives all names.
std::vector<std::string> AssetManager::getTextureAtlasNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (auto it = atlases_.lower_bound(prefix);
         it != atlases_.end() && startsWith(it->first, prefix); ++it) {
        names.push_back(it->first);
    }
    return names;
}

std::vector<std::string> AssetManager::getTextureNames(std::string_view prefix) const {
    // Merges single textures and atlas regions into sorted order and lists a name found in several
    // places once.
    std::set<std::string> names;
    for (auto it = textures_.lower_bound(prefix);
         it != textures_.end() && startsWith(it->first, prefix); ++it) {
        names.insert(it->first);
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        for (std::string& name : DisplayAssetFactory::regionNames(*atlas, prefix)) {
            names.insert(std::move(name));
        }
    }
    return {names.begin(), names.end()};
}

std::vector<std::shared_ptr<Texture>> AssetManager::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> found;
    for (const std::string& name : getTextureNames(prefix)) {
        // Looked up by name again, so a name that several sources share gives the texture
        // getTexture prefers.
        found.push_back(getTexture(name));
    }
    return found;
}

std::vector<std::string> AssetManager::getBitmapFontNames() const {
    return keysOf(fonts_);
}
std::vector<std::string> AssetManager::getSoundNames() const {
    return keysOf(sounds_);
}
std::vector<std::string> AssetManager::getTimelineAnimationNames() const {
    return keysOf(timelines_);
}

std::shared_ptr<TextureAtlas> AssetManager::getTextureAtlas(std::string_view name) const {
    return findOrNull(atlases_, name);
}

// Textures stored on their own come first, then the atlases in order of their names; the first
// match wins, and an unknown name gives null.
std::shared_ptr<Texture> AssetManager::getTexture(std::string_view name) const {
    if (auto texture = findOrNull(textures_, name)) {
        return texture;
    }
    for (const auto& [atlasName, atlas] : atlases_) {
        if (auto texture = DisplayAssetFactory::region(*atlas, name)) {
            return texture;
        }
    }
    return nullptr;
}

std::shared_ptr<BitmapFont> AssetManager::getBitmapFont(std::string_view name) const {
    return findOrNull(fonts_, name);
}

// Also null for a sound that is stored only as data, as happens when it was loaded without an
// audio output.
std::shared_ptr<Sound> AssetManager::getSound(std::string_view name) const {
    return findOrNull(sounds_, name).sound;
}

std::shared_ptr<const SoundData> AssetManager::getSoundData(std::string_view name) const {
    return findOrNull(sounds_, name).data;
}

// Each call makes a new animation, while the data behind it is shared with the store.
std::shared_ptr<TimelineAnimation>
AssetManager::createTimelineAnimation(std::string_view name) const {
    auto data = findOrNull(timelines_, name);
    return data ? std::make_shared<TimelineAnimation>(std::move(data)) : nullptr;
}

// Atlases and textures share one table by name, filled when a load registers them; an atlas region
// has no entry under its own name.
std::optional<TextureOptions> AssetManager::textureOptionsOf(std::string_view name) const {
    const auto found = optionsByName_.find(name);
    return found == optionsByName_.end() ? std::nullopt : std::optional(found->second);
}

// A null pointer is ignored and leaves an entry of the same name in place; otherwise the old entry
// is replaced. The other add methods do the same.
void AssetManager::addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas) {
    if (atlas) {
        atlases_[name] = std::move(atlas);
    }
}

void AssetManager::addTexture(const std::string& name, std::shared_ptr<Texture> texture) {
    if (texture) {
        textures_[name] = std::move(texture);
    }
}

void AssetManager::addBitmapFont(const std::string& name, std::shared_ptr<BitmapFont> font) {
    if (font) {
        fonts_[name] = std::move(font);
    }
}

void AssetManager::addSound(const std::string& name, std::shared_ptr<Sound> sound) {
    if (sound) {
        // Replaces the whole entry, so data stored earlier under the name does not linger beside
        // the new sound; addSoundData does the reverse.
        sounds_[name] = StoredSound{std::move(sound), nullptr};
    }
}

void AssetManager::addSoundData(const std::string& name, std::shared_ptr<const SoundData> data) {
    if (data) {
        sounds_[name] = StoredSound{nullptr, std::move(data)};
    }
}

void AssetManager::addTimelineAnimation(const std::string& name,
                                        std::shared_ptr<const TimelineAnimationData> data) {
    if (data) {
        timelines_[name] = std::move(data);
    }
}

// An unknown name does nothing. Only the store's own reference goes, so users still holding the
// atlas keep it alive.
void AssetManager::removeTextureAtlas(std::string_view name) {
    if (const auto found = atlases_.find(name); found != atlases_.end()) {
        atlases_.erase(found);
    }
}

void AssetManager::removeTexture(std::string_view name) {
    if (const auto found = textures_.find(name); found != textures_.end()) {
        textures_.erase(found);
    }
}

// Fonts go along because they draw from these textures. Sounds, timelines, the queue and a load
// under way are left alone, so that load still registers its pictures when it finishes.
void AssetManager::removePictures() {
    // Moved out first: destroying textures may call back into the store.
    auto atlases = std::move(atlases_);
    auto textures = std::move(textures_);
    auto fonts = std::move(fonts_);
    atlases_.clear();
    textures_.clear();
    fonts_.clear();
    optionsByName_.clear();
}

// Copies pointers, so both stores then share the same objects. Entries of other replace those with
// the same name here, and the rest stay; queue, listeners and loads are not copied.
void AssetManager::copyFrom(const AssetManager& other) {
    if (&other == this) {
        return;
    }
    for (const auto& [name, atlas] : other.atlases_) {
        atlases_[name] = atlas;
    }
    for (const auto& [name, texture] : other.textures_) {
        textures_[name] = texture;
    }
    for (const auto& [name, font] : other.fonts_) {
        fonts_[name] = font;
    }
    for (const auto& [name, sound] : other.sounds_) {
        sounds_[name] = sound;
    }
    for (const auto& [name, timeline] : other.timelines_) {
        timelines_[name] = timeline;
    }
    for (const auto& [name, options] : other.optionsByName_) {
        optionsByName_[name] = options;
    }
}

} // namespace platform
