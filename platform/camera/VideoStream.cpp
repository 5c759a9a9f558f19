#include "VideoStream.h"

#include <cstdio>
#include <dlfcn.h>

namespace platform::camera {

bool LoadedVideoStream::Load()
{
    if (stream)
        return true;
    // The module's path is the program's own plugin folder, never one that outside input names.
    void* library = ::dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* cause = ::dlerror();
        std::fprintf(stderr, "tessaly: cannot load %s: %s\n", modulePath.c_str(), cause ? cause : "unknown");
        return false;
    }
    const auto make = reinterpret_cast<MakeVideoStream>(::dlsym(library, MakeVideoStreamSymbol));
    if (make != nullptr)
        stream.reset(make());
    // RTLD_NODELETE keeps the module mapped; the handle itself is not needed any more.
    ::dlclose(library);
    if (!stream)
        std::fprintf(stderr, "tessaly: %s has no video streams\n", modulePath.c_str());
    return stream != nullptr;
}

bool LoadedVideoStream::Open(const std::string& path, int api)
{
    return Load() && stream->Open(path, api);
}

void LoadedVideoStream::Release()
{
    if (stream)
        stream->Release();
}

bool LoadedVideoStream::IsOpened() const
{
    return stream && stream->IsOpened();
}

bool LoadedVideoStream::Read(cv::Mat& picture)
{
    return stream && stream->Read(picture);
}

double LoadedVideoStream::Get(int property) const
{
    return stream ? stream->Get(property) : 0.0;
}

bool LoadedVideoStream::Set(int property, double value)
{
    return stream && stream->Set(property, value);
}

} // namespace platform::camera
