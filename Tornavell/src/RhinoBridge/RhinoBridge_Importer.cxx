/*
 * Imports 3dm files with options for the mesh type, hidden objects and parameter curves. The
 * constructor gives the members their defaults and ties them to settings keys; Transfer copies
 * them into a new reader, so a change of options takes effect at the next Transfer.
 */
#include <RhinoBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <Rhino_Reader.hxx>

namespace velto {

RhinoBridge_Importer::RhinoBridge_Importer()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/RhinoBridge_ImporterOptions.qml"),
      myMeshIndex (0),
      myImportHidden (false),
      myReadPCurves (true)
{
    // A stored mesh type outside the four reads as 0, with a warning.
    myOptions.Index ("meshindex", "meshIndex", myMeshIndex, 4)
        .Flag ("hiddenobjects.mode", "importHiddenObjects", myImportHidden)
        .Flag ("pcurve.mode", "readPCurve", myReadPCurves);
}

QString RhinoBridge_Importer::Format() const
{
    return QStringLiteral ("Rhino");
}

QStringList RhinoBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".3dm") };
}

QString RhinoBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_3DM");
}

bool RhinoBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    Rhino_Reader aReader;
    // The index is passed on as a plain number, so the order of the options page's four mesh types
    // must match the reader's numbering, 0 to 3.
    aReader.Parameters().ImportMeshType()      = myMeshIndex;
    aReader.Parameters().ImportHiddenObjects() = myImportHidden;
    aReader.Parameters().ReadPCurves()         = myReadPCurves;
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (90.f, 10.f));
}

} // namespace velto
