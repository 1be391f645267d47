/*
 * Imports an IFC file through a reader made for each call, and answers the options interface with
 * empty methods, as there is nothing to store or show.
 */
#include <IFCBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <IFC_Reader.hxx>

namespace velto {

QString IFCBridge_Importer::Format() const
{
    return QStringLiteral ("IFC");
}

QStringList IFCBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".ifc") };
}

QString IFCBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_IFC");
}

int IFCBridge_Importer::PreferableRepresentationMask()
{
    // The same value that the picture settings give for the word "brep".
    return 1;
}

bool IFCBridge_Importer::HasOptions()
{
    return false;
}

// This and the next three methods never touch their argument, so a null pointer does no harm.
void IFCBridge_Importer::ReadSettings (QSettings*) {}

void IFCBridge_Importer::WriteSettings (QSettings*) const {}

void IFCBridge_Importer::Synch (QObject*) {}

void IFCBridge_Importer::Reset (QObject*) {}

bool IFCBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    IFC_Reader aReader;
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Outer());
}

} // namespace velto
