/*
 * Describes the Collada format and imports a file into the model through a Collada_Reader with its
 * default parameters.
 */
#include <ColladaBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <Collada_Reader.hxx>

namespace velto {

QString ColladaBridge_Importer::Format() const
{
    return QStringLiteral ("Collada");
}

QStringList ColladaBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".dae") };
}

QString ColladaBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_DAE");
}

bool ColladaBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    Collada_Reader anObject;
    // Reading the file gets 80 parts of the progress, and filling the model, which needs a
    // successful read, gets 20.
    return BridgeFrame_Transfer::Import (anObject, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (80.f, 20.f));
}

} // namespace velto
