#include "KalmanFilter.h"

#include "IncompleteBeta.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

namespace {

// Process noise for a distance ratio g in [0, 1]; negligible values become exactly 0.
float ProcessNoise(float curveA, float curveB, double g)
{
    const double q = 0.01 * IncompleteBeta(curveA, curveB, static_cast<float>(g));
    return q < 1e-10 ? 0.0f : static_cast<float>(q);
}

} // namespace

KalmanFilter::KalmanFilter()
{
    cv::setIdentity(kalman.transitionMatrix);
    kalman.measurementMatrix = cv::Scalar(0);
    kalman.measurementMatrix.at<float>(0, 0) = 1.0f;
    kalman.measurementMatrix.at<float>(1, 1) = 1.0f;
    cv::setIdentity(kalman.processNoiseCov, cv::Scalar(1e-30));
    cv::setIdentity(kalman.measurementNoiseCov, cv::Scalar(0.1));
    cv::setIdentity(kalman.errorCovPost, cv::Scalar(0.1));
}

void KalmanFilter::Filter(double inX, double inY, double& outX, double& outY, double, double)
{
    const double dX = std::fabs(outX - inX);
    const double dY = std::fabs(outY - inY);
    // Uses the process noise that the previous step stored.
    const cv::Mat& predicted = kalman.predict();
    const float px = predicted.at<float>(0);
    const float py = predicted.at<float>(1);

    // A zero distance is no movement whatever the scale (a scale of 0 would make 0 × ∞ undefined).
    const double inverseScale = 1.0 / scale;
    const double gX = dX > 0.0 ? std::min(dX * inverseScale, 1.0) : 0.0;
    const double gY = dY > 0.0 ? std::min(dY * inverseScale, 1.0) : 0.0;
    kalman.processNoiseCov.at<float>(0, 0) = ProcessNoise(curveA, curveB, gX);
    kalman.processNoiseCov.at<float>(1, 1) = ProcessNoise(curveA, curveB, gY);

    measurement.at<float>(0) = static_cast<float>(inX);
    measurement.at<float>(1) = static_cast<float>(inY);
    measurement.at<float>(2) = static_cast<float>(inX - px);
    measurement.at<float>(3) = static_cast<float>(inY - py);
    const cv::Mat& corrected = kalman.correct(measurement);
    outX = corrected.at<float>(0);
    outY = corrected.at<float>(1);
}

void KalmanFilter::Reset(double x, double y)
{
    for (cv::Mat* state : {&kalman.statePre, &kalman.statePost}) {
        state->at<float>(0) = static_cast<float>(x);
        state->at<float>(1) = static_cast<float>(y);
    }
}

} // namespace Quillon
