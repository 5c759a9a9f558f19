#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <vector>

namespace tessaly {

// A status bar of equal parts (a quarter or a third of the window each), every part wide enough for the
// longest text any part shows. Window thread.
class StatusParts final : public QWidget
{
    Q_OBJECT

public:
    // A status bar is at least this high in logical pixels.
    static constexpr int MinimumHeightPx = 30;

    StatusParts(int count, QWidget* parent);

    void SetText(int part, const QString& text);
    QString Text(int part) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Place();
    int Spacing() const;

    std::vector<QLabel*> parts;
};

} // namespace tessaly
