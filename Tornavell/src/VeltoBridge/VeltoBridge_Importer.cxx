/*
 * Describes the native importer to the application and reads a file by handing its path to the
 * model's own Open, so no parsing happens here.
 */
#include <VeltoBridge_Importer.hxx>

#include <BridgeFrame_Path.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Model.hxx>

namespace velto {

QString VeltoBridge_Importer::Format() const
{
    return QStringLiteral ("CAD Tornavell native");
}

QStringList VeltoBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".xml"), QStringLiteral (".vnr") };
}

QString VeltoBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_VELTO");
}

int VeltoBridge_Importer::PreferableRepresentationMask()
{
    return 1;
}

bool VeltoBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    // Opened on the same progress object that Open then receives, and closed only after Open has
    // returned.
    Base_ProgressScope aScope (theProgress, -1.f);
    // Appended, whatever native form the file has.
    return theModel.Open (BridgeFrame_Path (thePath), true, theProgress);
}

} // namespace velto
