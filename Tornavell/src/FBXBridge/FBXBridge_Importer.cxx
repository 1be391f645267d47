/*
 * Imports an FBX file by handing a reader, made afresh for each call, to
 * BridgeFrame_Transfer::Import together with the path, the model and the progress.
 */
#include <FBXBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <FBX_Reader.hxx>

namespace velto {

QString FBXBridge_Importer::Format() const
{
    return QStringLiteral ("FBX");
}

QStringList FBXBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".fbx") };
}

QString FBXBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_FBX");
}

bool FBXBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    FBX_Reader anObject;
    // Equal weights: neither stage of the import counts for more in the progress.
    return BridgeFrame_Transfer::Import (anObject, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (50.f, 50.f));
}

} // namespace velto
