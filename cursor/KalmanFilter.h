#pragma once

#include "IncompleteBeta.h"
#include "SmoothingFilter.h"

#include <opencv2/video/tracking.hpp>

namespace Quillon {

// The smoother's adaptive filter: a Kalman filter whose process noise per axis follows how far the new
// point lies from the last output, so a still head freezes the cursor and a big move is followed quickly.
// Screen pixels; frame thread only (SetParams excepted).
class KalmanFilter final : public SmoothingFilter
{
public:
    KalmanFilter();
    void Filter(double inX, double inY, double& outX, double& outY, double paramX, double paramY) override;
    void Reset(double x, double y) override;

    // The OpenCV state, read by tests: process noise, gain, covariances.
    const cv::KalmanFilter& GetKalman() const { return kalman; }

    // One predict and one correct with the same equations and on the same matrices as cv::KalmanFilter's
    // predict() and correct(), in fixed-size arithmetic: the generic ones cost some 4 µs a frame in
    // dynamic matrix operations and an SVD solve.
    static const cv::Mat& Predict(cv::KalmanFilter& filter);
    static const cv::Mat& Correct(cv::KalmanFilter& filter, const cv::Mat& measurement);

private:
    cv::KalmanFilter kalman{4, 4, 0, CV_32F};
    // Allocated once: the frame path must not allocate.
    cv::Mat measurement = cv::Mat(4, 1, CV_32F, cv::Scalar(0));
    // The adaptation curve of the setting last seen; made again when the setting changes.
    BetaCurve curve{curveA, curveB};
};

} // namespace Quillon
