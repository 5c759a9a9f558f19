#include "CameraSourceBox.h"

#include "CameraConnection.h"
#include "RunningProgram.h"

#include <QCoreApplication>
#include <QFileDialog>

#include <algorithm>

namespace tessaly {

CameraSourceBox::CameraSourceBox(QWidget* parent) : QComboBox(parent)
{
    chooseFile = [this] {
        // The recordings that come with the program are where the dialog starts.
        const QString recordings =
            program != nullptr ? QString::fromStdString((program->ProgramData() / "recordings").string())
                               : QString();
        return QFileDialog::getOpenFileName(this, tr("Recorded session"), recordings,
                                            tr("Recorded sessions (*.session);;All files (*)"));
    };
    connect(this, &QComboBox::activated, this, [this](int index) { OnActivated(index); });
}

void CameraSourceBox::SetProgram(RunningProgram& running)
{
    program = &running;
    Fill();
}

void CameraSourceBox::Fill()
{
    if (program == nullptr || program->CameraSources() == nullptr)
        return;
    const platform::CameraSources& sources = *program->CameraSources();
    offers = sources.Offers();
    const std::string& current = program->CameraSource();
    const bool listed = std::any_of(offers.begin(), offers.end(), [&current](const auto& offer) {
        return !offer.asksForFile && offer.value == current;
    });
    if (!listed && !current.empty()) {
        // The source in use is shown even when it is not attached now, before the entry that would make
        // one like it (a recorded session before "Recorded session...").
        const auto maker = std::find_if(offers.begin(), offers.end(), [&current](const auto& offer) {
            return offer.asksForFile && current.starts_with(offer.value);
        });
        offers.insert(maker, {current, sources.Label(current)});
    }
    const QSignalBlocker block(this);
    clear();
    values.clear();
    for (const platform::CameraSourceOffer& offer : offers) {
        addItem(QCoreApplication::translate("CameraSources", offer.label.c_str()));
        values.push_back(offer.value);
    }
    const auto selected = std::find_if(offers.begin(), offers.end(), [&current](const auto& offer) {
        return !offer.asksForFile && offer.value == current;
    });
    setCurrentIndex(selected == offers.end() ? -1 : static_cast<int>(selected - offers.begin()));
}

void CameraSourceBox::showPopup()
{
    Fill();
    QComboBox::showPopup();
}

void CameraSourceBox::OnActivated(int index)
{
    if (program == nullptr || index < 0 || index >= static_cast<int>(offers.size()))
        return;
    const platform::CameraSourceOffer offer = offers[static_cast<std::size_t>(index)];
    std::string value = offer.value;
    if (offer.asksForFile) {
        const QString file = chooseFile ? chooseFile() : QString();
        if (file.isEmpty()) {
            Fill();
            return;
        }
        value += file.toStdString();
    }
    if (value != program->CameraSource() || !program->Connection().cameraStarted)
        program->ChooseCameraSource(value);
    Fill();
}

} // namespace tessaly
