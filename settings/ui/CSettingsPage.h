#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace tessaly {

// The sibling query's request code to which every page answers by reloading its controls from the records.
inline constexpr std::uintptr_t SiblingRefreshCode = 0xFEEDBEEF;

// A dialog layout given in dialog units of the 8-point dialog font (6 x 13 pixels per 4 x 8 units).
inline QRect PageRect(int x, int y, int width, int height)
{
    const auto px = [](int units, int base, int divisor) { return (units * base + divisor / 2) / divisor; };
    return QRect(px(x, 6, 4), px(y, 13, 8), px(width, 6, 4), px(height, 13, 8));
}

// A page of the settings sheet. Its controls are made at construction and named "control<id>"; they are
// filled from the records the first time the page is shown (OnInitDialog), as the sheet creates a page's
// window only when it is first shown, and only created pages answer the sibling query. Window thread.
class CSettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit CSettingsPage(const QString& title, QWidget* parent = nullptr);

    const QString& Title() const { return title; }
    bool IsCreated() const { return created; }
    // Creates the page's window now if it has not been shown yet.
    void EnsureCreated();
    // The sheet's sibling query; pages answer SiblingRefreshCode and ignore other codes.
    virtual void OnQuerySiblings(std::uintptr_t code, std::intptr_t lParam) = 0;

    // Makes a control of this page at a dialog-unit rectangle, named after its id.
    template <class T> T* Control(int id, QRect rect)
    {
        auto* control = new T(this);
        control->setObjectName(QStringLiteral("control%1").arg(id));
        control->setGeometry(rect);
        return control;
    }

protected:
    virtual void OnInitDialog() = 0;
    // The page became the active page.
    virtual void OnSetActive() {}
    void showEvent(QShowEvent* event) override;
    // Sets a caption that does not fit its control a little smaller.
    void FitCaptions();

private:
    QString title;
    bool created = false;
};

} // namespace tessaly
