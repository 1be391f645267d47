/*
 * Exports a model as OBJ through OBJ_Writer. The constructor ties each option field to a settings
 * key and a page property, and Transfer copies the fields into the writer's parameters before the
 * shared export routine runs.
 */
#include <OBJBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <OBJ_Writer.hxx>

namespace velto {

OBJBridge_Exporter::OBJBridge_Exporter()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/OBJBridge_ExporterOptions.qml"),
      myWriteNormals (true),
      myGenerateMtlFile (true),
      myOverrideDuplicateNames (true),
      myUnitIndex (0),
      myReplaceSpacesInNames (false)
{
    // The count of 11 belongs to the unit index, which Transfer casts straight to Base_LengthUnit,
    // so it has to agree with that enumeration.
    myOptions.Flag ("normals.mode", "saveNormals", myWriteNormals)
        .Flag ("mtlgeneration.mode", "generateMtlFile", myGenerateMtlFile)
        .Flag ("overrideduplicatenames.mode", "overrideDuplicateNames", myOverrideDuplicateNames)
        .Index ("units", "unitIndex", myUnitIndex, 11)
        .Flag ("replaceSpacesInNames", "replaceSpacesInNames", myReplaceSpacesInNames);
}

QString OBJBridge_Exporter::Format() const
{
    return QStringLiteral ("OBJ");
}

QStringList OBJBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".obj") };
}

QString OBJBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_OBJ");
}

bool OBJBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    OBJ_Writer aWriter;
    aWriter.Parameters().WriteNormals()           = myWriteNormals;
    aWriter.Parameters().ToGenerateMtlFile()      = myGenerateMtlFile;
    aWriter.Parameters().OverrideDuplicateNames() = myOverrideDuplicateNames;
    aWriter.Parameters().LengthUnit()             = static_cast<Base_LengthUnit> (myUnitIndex);
    aWriter.Parameters().ReplaceSpacesInNames()   = myReplaceSpacesInNames;
    // Runs after the options are copied, so where it sets the same parameter its value wins; it
    // must stay before the export.
    SetupWriterParameters (aWriter.Parameters());
    // The second stage takes 95 of the 100 parts of the progress.
    return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (5.f, 95.f));
}

} // namespace velto
