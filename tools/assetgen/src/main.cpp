/*
 * Reads the options, runs the asset generator once and reports the time taken. The exit status is
 * 2 for a wrong command line, 1 when the run throws a standard exception and 0 on success.
 */
#include "AssetGenerator.hpp"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    assetgen::GeneratorOptions options;
    // Takes arguments in pairs. A last one without a partner isn't read, so a lone --out ends in
    // the usage message.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string flag = argv[i];
        std::string value = argv[i + 1];
        if (flag == "--out") {
            options.outputRoot = value;
        } else if (flag == "--table") {
            options.tablePath = value;
        } else if (flag == "--fonts") {
            options.fontDir = value;
        } else if (flag == "--threads") {
            options.threads = std::stoi(value);
        } else {
            std::fprintf(stderr, "assetgen: unknown option %s\n", flag.c_str());
            return 2;
        }
    }
    if (options.outputRoot.empty() || options.tablePath.empty()) {
        std::fprintf(stderr,
                     "usage: assetgen --out DIR --table FILE [--fonts DIR] [--threads N]\n");
        return 2;
    }
    if (options.threads <= 0) {
        options.threads =
            static_cast<int>(std::min(6u, std::max(1u, std::thread::hardware_concurrency())));
    }
    auto start = std::chrono::steady_clock::now();
    try {
        assetgen::AssetGenerator(options).run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: asset tree written to %s in %.1f s\n", options.outputRoot.c_str(),
                seconds);
    return 0;
}
