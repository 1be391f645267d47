/*
 * Imports BRep files through a BRep_Reader, with one flag option that the host can load, save and
 * edit. The option methods all forward to myOptions, which writes straight into myBreakSharing.
 * Transfer copies that field into a fresh reader, so a changed option takes effect at the next
 * import.
 */
#include <BRepBridge_Importer.hxx>

#include <BRep_Reader.hxx>
#include <BridgeFrame_OptionsPage.hxx>
#include <BridgeFrame_Transfer.hxx>

namespace velto {

BRepBridge_Importer::BRepBridge_Importer()
    : myBreakSharing (true)
{
    // The list stores the field's address and takes its current value, true, as the default, so
    // the field must be set before this call.
    myOptions.Flag ("breaksharing", "breakSharing", myBreakSharing);
}

QString BRepBridge_Importer::Format() const
{
    return QStringLiteral ("BRep");
}

QStringList BRepBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".brep") };
}

QString BRepBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_BREP");
}

int BRepBridge_Importer::PreferableRepresentationMask()
{
    return 1;
}

bool BRepBridge_Importer::HasOptions()
{
    return true;
}

void BRepBridge_Importer::ReadSettings (QSettings* theSettings)
{
    myOptions.Read (theSettings);
}

void BRepBridge_Importer::WriteSettings (QSettings* theSettings) const
{
    myOptions.Write (theSettings);
}

void BRepBridge_Importer::Synch (QObject* theOptionsItem)
{
    myOptions.Synch (theOptionsItem);
}

void BRepBridge_Importer::Reset (QObject* theOptionsItem)
{
    myOptions.Reset (theOptionsItem);
}

QQmlComponent* BRepBridge_Importer::CreateOptionsComponent (QQmlEngine* theEngine)
{
    return BridgeFrame_OptionsPage (theEngine, "qrc:/qml/desktop/options/BRepBridge_ImporterOptions.qml");
}

bool BRepBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    BRep_Reader aReader;
    // Has to precede Import, which starts reading at once.
    aReader.Parameters().BreakTopologySharing() = myBreakSharing;
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::None());
}

} // namespace velto
