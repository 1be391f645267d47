/*
 * Imports SolidWorks parts and assemblies by handing a default reader to the shared import routine
 * and returning its result. The class holds no state of its own, so one Transfer leaves nothing in
 * it for the next.
 */
#include <SLDBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <SLD_Reader.hxx>

namespace velto {

QString SLDBridge_Importer::Format() const
{
    return QStringLiteral ("SolidWorks");
}

QStringList SLDBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".sldprt"), QStringLiteral (".sldasm") };
}

QString SLDBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_SOLIDWORKS");
}

bool SLDBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    SLD_Reader aReader;
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::None());
}

} // namespace velto
