#include "KalmanFilter.h"

#include "IncompleteBeta.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

namespace {

// Process noise for a distance ratio g in [0, 1]; negligible values become exactly 0.
float ProcessNoise(const BetaCurve& curve, double g)
{
    const double q = 0.01 * curve(static_cast<float>(g));
    return q < 1e-10 ? 0.0f : static_cast<float>(q);
}

using Matrix = cv::Matx44f;
using Vector = cv::Vec4f;

Matrix Read(const cv::Mat& m)
{
    return Matrix(m.ptr<float>());
}

Vector ReadVector(const cv::Mat& m)
{
    return Vector(m.ptr<float>());
}

template <class Fixed> void Write(const Fixed& value, cv::Mat& m)
{
    std::copy(value.val, value.val + Fixed::channels, m.ptr<float>());
}

} // namespace

const cv::Mat& KalmanFilter::Predict(cv::KalmanFilter& filter)
{
    const Matrix transition = Read(filter.transitionMatrix);
    const Vector statePre = transition * ReadVector(filter.statePost);
    const Matrix errorCovPre =
        transition * Read(filter.errorCovPost) * transition.t() + Read(filter.processNoiseCov);
    Write(statePre, filter.statePre);
    Write(errorCovPre, filter.errorCovPre);
    // As OpenCV does, a predict without a following correct leaves the prediction as the estimate.
    Write(statePre, filter.statePost);
    Write(errorCovPre, filter.errorCovPost);
    return filter.statePre;
}

const cv::Mat& KalmanFilter::Correct(cv::KalmanFilter& filter, const cv::Mat& measurement)
{
    const Matrix observe = Read(filter.measurementMatrix);
    const Matrix errorCovPre = Read(filter.errorCovPre);
    const Vector statePre = ReadVector(filter.statePre);
    const Matrix observedCov = observe * errorCovPre;
    // The innovation covariance is symmetric and positive definite, so a Cholesky solve serves.
    const Matrix innovationCov = observedCov * observe.t() + Read(filter.measurementNoiseCov);
    const Matrix gainT = innovationCov.solve(observedCov, cv::DECOMP_CHOLESKY);
    const Matrix gain = gainT.t();
    const Vector innovation = ReadVector(measurement) - observe * statePre;
    Write(gain, filter.gain);
    Write(Vector(statePre + gain * innovation), filter.statePost);
    Write(Matrix(errorCovPre - gain * observedCov), filter.errorCovPost);
    return filter.statePost;
}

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
    const cv::Mat& predicted = Predict(kalman);
    const float px = predicted.at<float>(0);
    const float py = predicted.at<float>(1);

    // A zero distance is no movement whatever the scale (a scale of 0 would make 0 × ∞ undefined).
    const double inverseScale = 1.0 / scale;
    const double gX = dX > 0.0 ? std::min(dX * inverseScale, 1.0) : 0.0;
    const double gY = dY > 0.0 ? std::min(dY * inverseScale, 1.0) : 0.0;
    const float a = curveA;
    const float b = curveB;
    if (a != curve.A() || b != curve.B())
        curve = BetaCurve(a, b);
    kalman.processNoiseCov.at<float>(0, 0) = ProcessNoise(curve, gX);
    kalman.processNoiseCov.at<float>(1, 1) = ProcessNoise(curve, gY);

    measurement.at<float>(0) = static_cast<float>(inX);
    measurement.at<float>(1) = static_cast<float>(inY);
    measurement.at<float>(2) = static_cast<float>(inX - px);
    measurement.at<float>(3) = static_cast<float>(inY - py);
    const cv::Mat& corrected = Correct(kalman, measurement);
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
