#pragma once

#include "platform/assets/AssetError.hpp"
#include "platform/assets/DecodedImage.hpp"
#include "platform/assets/QueuedFile.hpp"
#include "platform/assets/SoundData.hpp"
#include "platform/assets/TextureOptions.hpp"
#include "platform/assets/TimelineAnimation.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/ListenerToken.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AssetPrefetch;
class AudioOutput;
class BitmapFont;
class LoadWorkers;
class Sound;
class Renderer;
class Texture;
class TextureAtlas;
struct FontPageDescription;
struct LoadBatch;
struct LoadState;

// A store of textures, atlases, fonts, sounds and timeline animations, filled from
// directories of the read-only application directory.
//
// Loading: queue directories, then loadQueue(). Files are read and decoded on worker
// threads (numParallelLoads() of them); pump(), called once per frame on the main thread,
// uploads what is ready, reports errors and progress. Nothing is registered until the whole
// queue has been read, and an atlas or font only when its file and all its pages are sound,
// so a failed load leaves nothing half-made. Errors do not stop the load; listeners usually
// purge, which abandons it.
//
// Callbacks (progress, errors) run inside loadQueue() (empty queue) or pump(), and may call
// purge(), loadQueue() or anything else of the store. On a frame clock, advanceTime pumps.
class AssetManager : public Animatable {
public:
    // How the last completed load spent its time.
    struct LoadStatistics {
        int files = 0;
        double wallMilliseconds = 0.0;   // loadQueue to completion
        double workerMilliseconds = 0.0; // reading and decoding, summed over files
        double longestFileMilliseconds = 0.0;
        std::string longestFile;
        int filesReadAhead = 0; // taken from prefetchDirectories
    };

    using ProgressHandler = std::function<void(double ratio)>;
    using ErrorListener = std::function<void(const AssetError& error)>;
    using ListenerId = platform::ListenerId;

    static constexpr int DEFAULT_PARALLEL_LOADS = 3;
    // How long one pump() may spend uploading before it leaves the rest to the next frame.
    // Pictures go to the GPU in bands of rows, so a large one spreads over frames too.
    static constexpr double UPLOAD_BUDGET_MS = 8.0;

    AssetManager(std::shared_ptr<Renderer> renderer, std::filesystem::path applicationDirectory,
                 double scaleFactor = 1.0, TextureOptions textureOptions = {});
    ~AssetManager() override;
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Pixels per design unit of the textures queued from now on.
    double scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(double scaleFactor);
    int numParallelLoads() const { return numParallelLoads_; }
    void setNumParallelLoads(int count);
    // Taken, with the scale factor, by each directory when it is queued.
    const TextureOptions& textureOptions() const { return textureOptions_; }
    void setTextureOptions(const TextureOptions& options) { textureOptions_ = options; }
    const std::filesystem::path& applicationDirectory() const { return applicationDirectory_; }
    // Sounds loaded from now on are decoded and converted on the workers, then handed to
    // `audio` on the main thread in pump(). Without an output the store keeps their bytes.
    void setAudioOutput(std::shared_ptr<AudioOutput> audio) { audio_ = std::move(audio); }

    // A directory relative to the application directory; its files (and those of its
    // subdirectories) are listed when the queue is loaded.
    void enqueueDirectory(const std::string& relativePath);
    void enqueueDirectory(const std::string& relativePath, const TextureOptions& options);
    int numQueuedDirectories() const { return static_cast<int>(queue_.size()); }

    // Loads the queue and empties it. Progress runs from 0 to 1 and never goes back;
    // 1 means everything is registered. An empty queue reports 1 before returning.
    // A call while a load runs is refused with a debug line.
    void loadQueue(ProgressHandler onProgress);
    bool isLoading() const { return load_ != nullptr; }
    struct DirectoryToRead {
        std::string relativePath;
        TextureOptions options;
    };
    // Starts reading and decoding these directories' files now, at the scale factor in
    // force, registering nothing and calling nothing: the next loadQueue() takes each file
    // read ahead under the same options and scale (waiting for it if its read is under way)
    // instead of reading it again, and reports its errors as its own. What that load does
    // not ask for is dropped when it starts; purge() drops everything.
    void prefetchDirectories(const std::vector<DirectoryToRead>& directories);
    const LoadStatistics& lastLoadStatistics() const { return statistics_; }
    // Milliseconds one pump() may spend uploading (UPLOAD_BUDGET_MS unless set).
    double uploadBudgetMs() const { return uploadBudgetMs_; }
    void setUploadBudgetMs(double milliseconds);
    // Whether the last pump() sent pixels to the GPU.
    bool uploadedLastPump() const { return uploadedLastPump_; }
    // The main thread's share of a load; call once per frame.
    void pump();
    void advanceTime(double seconds) override { pump(); }

    // Listeners that stay for the store's life, or until removed by id.
    ListenerId addIoErrorListener(ErrorListener listener);
    ListenerId addSecurityErrorListener(ErrorListener listener);
    void removeErrorListener(ListenerId id);
    // Listeners that stay for as long as the token holds them.
    [[nodiscard]] ListenerToken subscribeToIoErrors(ErrorListener listener);
    [[nodiscard]] ListenerToken subscribeToSecurityErrors(ErrorListener listener);

    // Drops every asset and the queue, and abandons a load under way: no callback of it
    // comes after this, and what its workers still produce is thrown away.
    void purge();

    // Sorted names.
    std::vector<std::string> getTextureAtlasNames(std::string_view prefix = {}) const;
    // Textures added or loaded on their own and the regions of every atlas.
    std::vector<std::string> getTextureNames(std::string_view prefix = {}) const;
    // In name order, for frame sequences ("coin/0000", "coin/0001", ...).
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix) const;
    std::vector<std::string> getBitmapFontNames() const;
    std::vector<std::string> getSoundNames() const;
    std::vector<std::string> getTimelineAnimationNames() const;

    // None when the store lacks the name. getTexture looks at textures held on their
    // own first, then at the atlases in name order.
    std::shared_ptr<TextureAtlas> getTextureAtlas(std::string_view name) const;
    std::shared_ptr<Texture> getTexture(std::string_view name) const;
    std::shared_ptr<BitmapFont> getBitmapFont(std::string_view name) const;
    // The playable sound; none when the store has no audio output or lacks the name.
    std::shared_ptr<Sound> getSound(std::string_view name) const;
    // The sound's bytes, kept only when no audio output decoded them.
    std::shared_ptr<const SoundData> getSoundData(std::string_view name) const;
    // A new instance with its own playhead at frame 1 on every call.
    std::shared_ptr<TimelineAnimation> createTimelineAnimation(std::string_view name) const;
    // The options that were in force when the texture or atlas was queued.
    std::optional<TextureOptions> textureOptionsOf(std::string_view name) const;

    // Replace what the store held under the name.
    void addTextureAtlas(const std::string& name, std::shared_ptr<TextureAtlas> atlas);
    void addTexture(const std::string& name, std::shared_ptr<Texture> texture);
    void addBitmapFont(const std::string& name, std::shared_ptr<BitmapFont> font);
    void addSound(const std::string& name, std::shared_ptr<Sound> sound);
    void addSoundData(const std::string& name, std::shared_ptr<const SoundData> data);
    void addTimelineAnimation(const std::string& name,
                              std::shared_ptr<const TimelineAnimationData> data);
    void removeTextureAtlas(std::string_view name);
    void removeTexture(std::string_view name);
    // Drops every atlas, texture and font and keeps the sounds and timelines: what a set of
    // pictures at another scale replaces whole.
    void removePictures();

    // Adds everything `other` holds, sharing (not copying) the textures.
    void copyFrom(const AssetManager& other);

private:
    struct QueuedDirectory {
        std::string relativePath;
        TextureOptions options;
        double scale = 1.0;
    };
    struct StoredSound {
        std::shared_ptr<Sound> sound;
        std::shared_ptr<const SoundData> data;
    };
    class ErrorListeners;

    // Appends the directory's files with their sizes in bytes.
    void listDirectory(const QueuedDirectory& directory,
                       std::vector<std::pair<std::uintmax_t, QueuedFile>>& files,
                       std::vector<AssetError>& errors) const;
    LoadWorkers& workersFor(int count);
    void reapRetiredWorkers();
    // Each returns false when a callback purged or restarted the store.
    bool dispatchError(const AssetError& error);
    bool reportProgress(double ratio);
    bool takeResults();
    bool finishLoad();
    static void noteRate(double& bytesPerMs, std::size_t bytes, double milliseconds);
    void releaseOffMainThread(DecodedImage image);
    // The region a font page names, from the atlases of this load or the store; null when
    // it is missing or trimmed.
    std::shared_ptr<Texture> atlasRegionForFont(
        const std::vector<std::pair<std::string, std::shared_ptr<TextureAtlas>>>& loading,
        const FontPageDescription& page) const;

    std::shared_ptr<Renderer> renderer_;
    std::shared_ptr<AudioOutput> audio_;
    std::filesystem::path applicationDirectory_;
    double scaleFactor_ = 1.0;
    int numParallelLoads_ = DEFAULT_PARALLEL_LOADS;
    TextureOptions textureOptions_;

    std::vector<QueuedDirectory> queue_;
    std::unique_ptr<LoadState> load_;
    std::unique_ptr<LoadWorkers> workers_;
    std::vector<std::unique_ptr<LoadWorkers>> retiredWorkers_;
    // Bumped by purge and by each load, so callbacks can tell the load they belong to ended.
    std::uint64_t generation_ = 0;

    LoadStatistics statistics_;
    // What the GPU has been seen to take per millisecond, to size the next band.
    double uploadBytesPerMs_ = 1.0e6;
    // And to make a texture of that many bytes.
    double createBytesPerMs_ = 1.0e6;
    double uploadBudgetMs_ = UPLOAD_BUDGET_MS;
    bool uploadedLastPump_ = false;
    // Shared so tokens can hold it weakly.
    std::shared_ptr<ErrorListeners> listeners_;
    std::unique_ptr<AssetPrefetch> prefetch_;

    std::map<std::string, std::shared_ptr<TextureAtlas>, std::less<>> atlases_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<BitmapFont>, std::less<>> fonts_;
    std::map<std::string, StoredSound, std::less<>> sounds_;
    std::map<std::string, std::shared_ptr<const TimelineAnimationData>, std::less<>> timelines_;
    std::map<std::string, TextureOptions, std::less<>> optionsByName_;
};

} // namespace platform
