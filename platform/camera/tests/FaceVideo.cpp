// face-video: writes a video of the fixture's face gliding on a circle, and the face's true path.
//   face-video VIDEO.mkv PATH.csv SECONDS
// The video is lossless (FFV1) at 30 pictures a second with sensor noise; each line of the path is
// "picture,x,y": where the face's centre is in that picture, in camera pixels.
#include "FaceScene.h"

#include <opencv2/videoio.hpp>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <numbers>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: face-video VIDEO.mkv PATH.csv SECONDS\n";
        return 2;
    }
    constexpr double rate = 30.0;
    constexpr double radius = 20.0;
    constexpr double periodSeconds = 10.0;
    const int pictures = static_cast<int>(std::atof(argv[3]) * rate);
    platform::camera::test::FaceScene scene;
    cv::VideoWriter video(argv[1], cv::CAP_FFMPEG, cv::VideoWriter::fourcc('F', 'F', 'V', '1'), rate,
                          cv::Size(640, 480), false);
    std::ofstream path(argv[2]);
    if (!video.isOpened() || !path) {
        std::cerr << "face-video: cannot write " << argv[1] << " or " << argv[2] << '\n';
        return 1;
    }
    cv::RNG rng(3);
    for (int i = 0; i < pictures; ++i) {
        const double turn = 2.0 * std::numbers::pi * i / (rate * periodSeconds);
        platform::camera::test::FacePlacement face;
        face.centre = {320.0 + radius * std::cos(turn), 240.0 + radius * std::sin(turn)};
        video.write(scene.Render(face, 1.0, 4.0, rng));
        path << i << ',' << face.centre.x << ',' << face.centre.y << '\n';
    }
    return 0;
}
