#ifndef _TornavellTest_Objects_HeaderFile
#define _TornavellTest_Objects_HeaderFile

// In-process stand-ins of the framework's callers and plug-in objects: a
// proxy that records what reaches the user, and an importer and exporter
// that do what each test tells them.

#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <TornavellLib_Exporter.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_UIProxy.hxx>

#include <QStringList>

#include <functional>

namespace TornavellTest {

//! Records every message as "box <icon> <title>: <text>" or "<kind>: <text>".
class RecordingProxy : public velto::TornavellLib_UIProxy
{
public:
    void ExecMessageBox (velto::UZBase_MessageBox::Icon theIcon, const QString& theTitle, const QString& theText,
                         const std::function<void (int, Qt::CheckState)>&,
                         QFlags<velto::UZBase_MessageBox::StandardButton> theButtons, const QString&) override
    {
        myMessages.append (QStringLiteral ("box %1 %2 %3: %4").arg (theIcon).arg (theButtons).arg (theTitle, theText));
    }
    void ErrorMessage (const QString&, const QString& theText, const QString&) const override { myMessages.append (QStringLiteral ("error: ") + theText); }
    void WarningMessage (const QString&, const QString& theText, const QString&) const override { myMessages.append (QStringLiteral ("warning: ") + theText); }
    void InfoMessage (const QString&, const QString& theText, const QString&) const override { myMessages.append (QStringLiteral ("info: ") + theText); }
    void ShowToast (const QString& theText) override { myMessages.append (QStringLiteral ("toast: ") + theText); }

    mutable QStringList myMessages;
};

//! An importer whose transfer is the test's function.
class FunctionImporter : public velto::TornavellLib_Importer
{
public:
    typedef std::function<bool (const QString&, velto::ModelData_Model&, velto::Base_ProgressStatus&)> Function;

    explicit FunctionImporter (Function theFunction) : myFunction (std::move (theFunction)) {}

    QString     Format() const override { return QStringLiteral ("Function"); }
    QStringList FileExtensions() const override { return { QStringLiteral (".fn") }; }
    QString     IconId() const override { return QStringLiteral ("ID_FN"); }
    bool Transfer (const QString& thePath, velto::ModelData_Model& theModel, velto::Base_ProgressStatus& theStatus) override
    {
        ++myCalls;
        return myFunction (thePath, theModel, theStatus);
    }

    Function myFunction;
    int      myCalls = 0;
};

//! An exporter that records the paths it was asked to write.
class RecordingExporter : public velto::TornavellLib_Exporter
{
public:
    QString     Format() const override { return QStringLiteral ("Recording"); }
    QStringList FileExtensions() const override { return { QStringLiteral (".rec") }; }
    QString     IconId() const override { return QStringLiteral ("ID_REC"); }
    bool Transfer (const QString& thePath, velto::ModelData_Model& theModel, velto::Base_ProgressStatus&) override
    {
        myPaths.append (thePath);
        myRoots = theModel.NumberOfRoots();
        return myResult;
    }

    QStringList myPaths;
    size_t      myRoots  = 0;
    bool        myResult = true;
};

} // namespace TornavellTest

#endif
