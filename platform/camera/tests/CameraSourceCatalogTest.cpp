#include "CameraSourceCatalog.h"
#include "GreyFrameSource.h"
#include "SessionSources.h"
#include "WebcamSource.h"

#include "DemoCamera.h"
#include "SimClock.h"
#include "SimScheduler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::CameraSourceOffer;
using platform::camera::CameraSourceCatalog;
using platform::camera::CaptureDevice;
using platform::camera::ListCaptureDevices;
using platform::camera::VideoDeviceFolders;

// The kernel's view of video devices as files: a sysfs folder per node with its name and stream index, the
// nodes in a dev folder and the by-id links of the cameras that have them.
class VideoFolders : public ::testing::Test
{
protected:
    VideoFolders() : root(fs::temp_directory_path() / ("tessaly-video-" + std::to_string(::getpid())))
    {
        fs::remove_all(root);
        folders = {root / "sys", root / "dev", root / "dev/v4l/by-id"};
        fs::create_directories(folders.byId);
    }
    ~VideoFolders() override { fs::remove_all(root); }

    void Node(const std::string& node, const std::string& name, const std::string& index)
    {
        fs::create_directories(folders.sysfs / node);
        std::ofstream(folders.sysfs / node / "name") << name << "\n";
        std::ofstream(folders.sysfs / node / "index") << index << "\n";
        std::ofstream(folders.dev / node) << "";
    }
    void Link(const std::string& link, const std::string& node)
    {
        fs::create_symlink(folders.dev / node, folders.byId / link);
    }

    fs::path root;
    VideoDeviceFolders folders;
};

TEST_F(VideoFolders, ListsPictureNodesByNumberWithTheirStableLinks)
{
    Node("video10", "Second Cam", "0");
    Node("video2", "USB Cam: USB Cam", "0");
    Node("video3", "USB Cam: USB Cam", "1");          // the same camera's metadata stream
    Node("radio0", "A radio", "0");                   // not a video node
    fs::create_directories(folders.sysfs / "video7"); // gone from /dev: unplugged meanwhile
    Link("usb-Maker_USB_Cam-video-index0", "video2");
    Link("usb-Maker_USB_Cam-video-index1", "video3");

    const std::vector<CaptureDevice> devices = ListCaptureDevices(folders);
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].path, (folders.byId / "usb-Maker_USB_Cam-video-index0").string());
    EXPECT_EQ(devices[0].name, "USB Cam: USB Cam");
    EXPECT_EQ(devices[1].path, (folders.dev / "video10").string());
    EXPECT_EQ(devices[1].name, "Second Cam");
}

TEST_F(VideoFolders, NoKernelFoldersMeansNoDevices)
{
    fs::remove_all(root);
    EXPECT_TRUE(ListCaptureDevices(folders).empty());
}

TEST_F(VideoFolders, StandardSourcesOfferEveryCameraThenTheDemoAndRecordings)
{
    Node("video0", "Integrated Camera", "0");
    Node("video1", "Twin", "0");
    Node("video2", "Twin", "0");
    platform::sim::SimScheduler scheduler;
    platform::sim::SimClock clock(scheduler);
    CameraSourceCatalog catalog;
    platform::camera::AddStandardSources(catalog, clock, TESSALY_VIDEO_MODULE, folders);

    const std::vector<CameraSourceOffer> offers = catalog.Offers();
    std::vector<std::string> labels, values;
    for (const CameraSourceOffer& offer : offers) {
        labels.push_back(offer.label);
        values.push_back(offer.value);
    }
    const std::string dev = folders.dev.string();
    EXPECT_EQ(labels, (std::vector<std::string>{
                          platform::camera::AnyWebcamLabel, "Integrated Camera", "Twin (" + dev + "/video1)",
                          "Twin (" + dev + "/video2)", platform::camera::FaceLabelText,
                          platform::camera::DemoCameraLabel, platform::camera::RecordedSessionLabel,
                          platform::camera::VideoFileLabel, platform::camera::FaceVideoFileLabel}));
    EXPECT_EQ(values, (std::vector<std::string>{"camera", "camera:" + dev + "/video0",
                                                "camera:" + dev + "/video1", "camera:" + dev + "/video2",
                                                "face", "demo", "replay:", "video:", "face:video:"}));
    for (std::size_t i = 0; i < offers.size(); ++i)
        EXPECT_EQ(offers[i].asksForFile, values[i].ends_with(':')) << values[i];

    // Each value makes its kind of source; a value of no kind, or a recording without its file, makes none.
    EXPECT_NE(dynamic_cast<platform::camera::WebcamSource*>(catalog.Make("camera:" + dev + "/video0").get()),
              nullptr);
    EXPECT_NE(dynamic_cast<platform::demo::DemoCamera*>(catalog.Make("demo").get()), nullptr);
    EXPECT_NE(dynamic_cast<platform::camera::ReplaySource*>(catalog.Make("replay:/tmp/x.session").get()),
              nullptr);
    EXPECT_EQ(catalog.Make("replay:"), nullptr);
    for (const std::string& value :
         std::vector<std::string>{"face", "face:camera:" + dev + "/video0", "face:video:/tmp/x.mkv",
                                  "video:/tmp/x.mkv", "video-loop:/tmp/x-%03d.png"})
        EXPECT_NE(dynamic_cast<platform::camera::WebcamSource*>(catalog.Make(value).get()), nullptr) << value;
    EXPECT_EQ(catalog.Make("video:"), nullptr);
    EXPECT_EQ(catalog.Make("face:video:"), nullptr);
    EXPECT_EQ(catalog.Make("demonstration"), nullptr);
    EXPECT_EQ(catalog.Make("telescope"), nullptr);

    // A camera that is not attached now is still named by its path.
    EXPECT_EQ(catalog.Label("camera:" + dev + "/video0"), "Integrated Camera");
    EXPECT_EQ(catalog.Label("camera:/dev/v4l/by-id/usb-Gone-video-index0"), "usb-Gone-video-index0");
    EXPECT_EQ(catalog.Label("replay:/home/u/head.session"), "Recorded session: head.session");
    EXPECT_EQ(catalog.Label("face"), "Face (no marker)");
    EXPECT_EQ(catalog.Label("face:camera:" + dev + "/video0"), "Face (no marker) on Integrated Camera");
    EXPECT_EQ(catalog.Label("face:" + dev + "/video0"), "Face (no marker) on Integrated Camera");
    EXPECT_EQ(catalog.Label("face:video:/home/u/head.mkv"), "Face in video file: head.mkv");
    EXPECT_EQ(catalog.Label("video:/home/u/dots.mkv"), "Video file: dots.mkv");
    EXPECT_EQ(catalog.Label("video-loop:/home/u/dots-%03d.png"), "Video file (looping): dots-%03d.png");
    EXPECT_EQ(catalog.Label("telescope"), "telescope");
}

} // namespace
