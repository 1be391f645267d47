// Runner of the desktop QML's Qt Quick tests (tst_*.qml in this folder):
// the program's QML types and resources, and the context values its
// controls read, as the application sets them.

#include <TornavellGui_ContextMenu.hxx>
#include <TornavellGui_ExportPanelModel.hxx>
#include <TornavellGui_MeasurementManager.hxx>
#include <TornavellGui_Startup.hxx>

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class TornavellGuiQml_Setup : public QObject
{
    Q_OBJECT

public:
    TornavellGuiQml_Setup() = default;

public Q_SLOTS:
    void applicationAvailable() { velto::TornavellGui_Startup::RegisterQmlTypes(); }

    void qmlEngineAvailable (QQmlEngine* theEngine)
    {
        QQmlContext* aContext = theEngine->rootContext();
        aContext->setContextProperty (QStringLiteral ("contextFontSize"), 10);
        aContext->setContextProperty (QStringLiteral ("contextScale"), 1.0);
        aContext->setContextProperty (QStringLiteral ("contextMargin"), 8);
        aContext->setContextProperty (QStringLiteral ("contextSpacing"), 4);
        // The export panel's formats as the application builds them.
        auto* aFormats = new velto::TornavellGui_ExportPanelModel (
            { QStringLiteral ("STEP files (*.stp *.step)"), QStringLiteral ("STL files (*.stl)"), QStringLiteral ("Foo files (*.foo)") },
            QStringLiteral (" files ("), theEngine);
        aContext->setContextProperty (QStringLiteral ("exportPanelModel"), aFormats);
        // The workspace's models without a document: nothing is selected
        // and no view is driven.
        auto* aMeasurements = new velto::TornavellGui_MeasurementManager (nullptr);
        aMeasurements->setParent (theEngine);
        aContext->setContextProperty (QStringLiteral ("testMeasurementManager"), aMeasurements);
        auto* aMenu = new velto::TornavellGui_ContextMenu (nullptr);
        aMenu->setParent (theEngine);
        aContext->setContextProperty (QStringLiteral ("testContextMenu"), aMenu);
    }
};

QUICK_TEST_MAIN_WITH_SETUP (TornavellGuiQml, TornavellGuiQml_Setup)

#include "TornavellGuiQml_Main.moc"
