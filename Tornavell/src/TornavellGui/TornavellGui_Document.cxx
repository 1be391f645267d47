#include <TornavellGui_Document.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_UIProxy.hxx>

#include <Base_Logger.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <QQuickItem>

namespace velto {

TornavellGui_Document::TornavellGui_Document (TornavellGui_Application* theApplication, QQuickItem* theRootItem)
    : UZQuickDesk_Document (theApplication),
      myRootItem (theRootItem),
      myView (theRootItem ? theRootItem->findChild<UZQuickOcc_View3d*> (QStringLiteral ("view3d")) : nullptr)
{
    SetHighlightEnabled();
}

TornavellGui_Document::~TornavellGui_Document() = default;

bool TornavellGui_Document::CanClose()
{
    return true;
}

bool TornavellGui_Document::OnAction (int)
{
    return false;
}

void TornavellGui_Document::SetHighlightEnabled()
{
    if (myView) {
        myView->setHighlightEnabled (TornavellLib_Settings::Instance()->highlightEnabled);
    }
}

void TornavellGui_Document::UpdateBRepTriangulation() {}

void TornavellGui_Document::onUnitsChanged() {}

void TornavellGui_Document::Import (const std::shared_ptr<TornavellLib_Importer>& theImporter, const QString& thePath)
{
    VELTO_LOG_DEBUG ("Starting import...");
    if (!theImporter) {
        return;
    }
    VELTO_LOG_DEBUG ("Importing " << thePath.toUtf8().constData() << " using plugin "
                                  << theImporter->DisplayName().toUtf8().constData());
    if (TornavellGui_Application* anApp = qobject_cast<TornavellGui_Application*> (Application())) {
        theImporter->SetUIProxy (anApp->UIProxy());
    }
    SetFileName (thePath);
}

void TornavellGui_Document::Export (const std::shared_ptr<TornavellLib_Exporter>& theExporter, const QString& thePath)
{
    if (!theExporter) {
        return;
    }
    VELTO_LOG_DEBUG ("Exporting " << thePath.toUtf8().constData());
}

} // namespace velto
