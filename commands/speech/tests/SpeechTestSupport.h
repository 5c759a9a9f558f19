#pragma once

#include "platform/SettingsStore.h"

#include <dlfcn.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace tessaly::speech::speechtest {

// A settings store in memory.
class MapSettings final : public platform::SettingsStore
{
public:
    int GetInt(const std::string& section, const std::string& name, int defaultValue) const override
    {
        const auto found = values.find(section + "/" + name);
        return found == values.end() ? defaultValue : std::stoi(found->second);
    }
    std::string GetString(const std::string& section, const std::string& name,
                          const std::string& defaultValue) const override
    {
        const auto found = values.find(section + "/" + name);
        return found == values.end() ? defaultValue : found->second;
    }
    bool SetInt(const std::string& section, const std::string& name, int value) override
    {
        return SetString(section, name, std::to_string(value));
    }
    bool SetString(const std::string& section, const std::string& name, const std::string& value) override
    {
        values[section + "/" + name] = value;
        return true;
    }

private:
    std::map<std::string, std::string> values;
};

// The engine library as the recognizer loaded it, for the test's own calls; never loads it itself.
class LoadedLibrary
{
public:
    explicit LoadedLibrary(const std::string& path) : handle(dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {}
    ~LoadedLibrary()
    {
        if (handle)
            dlclose(handle);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    bool IsLoaded() const { return handle != nullptr; }
    template <typename Function> Function* Get(const char* name) const
    {
        return handle ? reinterpret_cast<Function*>(dlsym(handle, name)) : nullptr;
    }

private:
    void* handle;
};

// Runs the window thread's part (the recognizer's pending work and the window's messages) until the engine's
// file source is drained, waiting briefly for the recognizer's next post in between; false when the engine
// has not finished within limit.
template <class Recognizer, class Window>
bool HearUntilDrained(Recognizer& reco, Window& window, std::mutex& mutex, std::condition_variable& wake,
                      bool& posted, int (*drained)(), std::chrono::seconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        reco.DispatchPending();
        window.DispatchAll();
        if (drained())
            break;
        std::unique_lock lock(mutex);
        // Bounded so that a lost wake-up costs a moment, not the test.
        wake.wait_for(lock, std::chrono::milliseconds(50), [&posted] { return posted; });
        posted = false;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    }
    reco.DispatchPending();
    window.DispatchAll();
    return true;
}

inline bool IsLoaded(const std::string& path)
{
    return LoadedLibrary(path).IsLoaded();
}

// The threads of this process.
inline std::size_t ThreadCount()
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// The thread count once it has come down to the expected one, or after two seconds: a thread that was
// joined may still be listed for a moment while the system tears it down.
inline std::size_t SettledThreadCount(std::size_t expected)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    std::size_t count = ThreadCount();
    while (count != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        count = ThreadCount();
    }
    return count;
}

// The thread count to compare with later: a sanitizer starts a helper thread of its own when the first
// thread starts, so one thread is started and joined first to have that helper counted already (the joined
// thread itself may stay listed for a moment, hence the settling).
inline std::size_t BaselineThreadCount()
{
    const std::size_t before = ThreadCount();
    std::thread([] {}).join();
    return SettledThreadCount(before);
}

// A fresh folder holding a copy of the grammar.
inline std::filesystem::path MakeWorkFolder(const std::string& root, const std::string& name,
                                            const std::string& grammarFile)
{
    const std::filesystem::path folder = std::filesystem::path(root) / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (!grammarFile.empty())
        std::filesystem::copy_file(grammarFile, folder / "grammar.bnf");
    return folder;
}

} // namespace tessaly::speech::speechtest
