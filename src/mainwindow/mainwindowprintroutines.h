#pragma once
// Small routines the print commands and the reports of the main window share.
#include "reports/reportpage.h"
#include "reports/scenepictures.h"

#include <QString>

#include <memory>

class MainWindow;
class QPainter;
class QPrinter;

namespace Mivo {
namespace Components {
class GLFramebufferObject;
}
namespace Studies {
class Study;
}
} // namespace Mivo

namespace PrintRoutines {

// The program's name of the page headers and document names.
using Mivo::Reports::ApplicationName;

// The preview every print command opens; its page is painted by slot whenever the
// preview asks (on opening, after a page set-up change, when printing or saving).
void RunPrintPreview(MainWindow* window, const QString& documentName, void (MainWindow::*slot)(QPrinter*),
                     bool withoutContextHelp);

// A square off-screen renderer of size pixels with the camera preset; it draws in the
// views' shared context, so without a view (or a usable frame buffer) there is none.
std::unique_ptr<Mivo::Components::GLFramebufferObject> CreateOffscreenRenderer(int size, int preset);

// Text with its baseline starting half its width left of centreX.
using Mivo::Reports::DrawCentred;

// The reports' pictures from an off-screen renderer of size pixels with the camera preset,
// made when the report begins and dropped when it ends; the renders themselves, with the
// print switches each report wants, are the subclasses'.
class RendererPictures : public Mivo::Reports::ScenePictures
{
public:
    RendererPictures(Mivo::Studies::Study* study, int size, int preset);
    ~RendererPictures() override;
    bool Begin() override;
    void End() override;

protected:
    Mivo::Studies::Study* const study;
    std::unique_ptr<Mivo::Components::GLFramebufferObject> renderer;

private:
    const int size;
    const int preset;
};

} // namespace PrintRoutines
