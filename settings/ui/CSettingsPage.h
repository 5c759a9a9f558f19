#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

namespace tessaly {

// The sibling query's request code to which every page answers by reloading its controls from the records.
inline constexpr std::uintptr_t SiblingRefreshCode = 0xFEEDBEEF;

// A page of the settings sheet. Its controls are made at construction and named "control<id>"; they are
// filled from the records the first time the page is shown (OnInitDialog), as the sheet creates a page's
// window only when it is first shown, and only created pages answer the sibling query. Window thread.
class CSettingsPage : public QWidget
{
    Q_OBJECT
public:
    // name: the page's object name, the same in every language; title: its tab's caption.
    CSettingsPage(const QString& name, const QString& title, QWidget* parent = nullptr);

    const QString& Title() const { return title; }
    bool IsCreated() const { return created; }
    // Creates the page's window now if it has not been shown yet.
    void EnsureCreated();
    // The sheet's sibling query; pages answer SiblingRefreshCode and ignore other codes.
    virtual void OnQuerySiblings(std::uintptr_t code, std::intptr_t lParam) = 0;

    // Makes a control of this page named after its id; the page's layout places it.
    template <class T> T* Control(int id, QWidget* parent = nullptr)
    {
        auto* control = new T(parent != nullptr ? parent : this);
        control->setObjectName(QStringLiteral("control%1").arg(id));
        return control;
    }

protected:
    virtual void OnInitDialog() = 0;
    // The page became the active page.
    virtual void OnSetActive() {}
    void showEvent(QShowEvent* event) override;

private:
    QString title;
    bool created = false;
};

} // namespace tessaly
