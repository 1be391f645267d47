/*
 * Imports IGES files through a reader made for each call, and keeps one stored option, the reader
 * version, bound in the constructor.
 */
#include <IGESBridge_Importer.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <IGES_Reader.hxx>

namespace velto {

IGESBridge_Importer::IGESBridge_Importer()
    : BridgeFrame_OptionsObject ("qrc:/qml/desktop/options/IGESBridge_ImporterOptions.qml"),
      myVersion (2)
{
    // The last argument is the length of the list: indices 0 to 3 are taken, and 2 is the default
    // set above.
    myOptions.Index ("reader.version", "versionIndex", myVersion, 4);
}

QString IGESBridge_Importer::Format() const
{
    return QStringLiteral ("IGES");
}

QStringList IGESBridge_Importer::FileExtensions() const
{
    return { QStringLiteral (".igs"), QStringLiteral (".iges") };
}

QString IGESBridge_Importer::IconId() const
{
    return QStringLiteral ("ID_IGES");
}

bool IGESBridge_Importer::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    IGES_Reader aReader;
    // Asked of the reader before the import, because it decides the weights: with conversion put
    // off, the second stage has less to do and drops from 70 to 10.
    const bool  isDelayed = aReader.Parameters().DelayedConversion();
    return BridgeFrame_Transfer::Import (aReader, thePath, theModel, theProgress,
                                         isDelayed ? BridgeFrame_Transfer::Weights::Of (90.f, 10.f)
                                                   : BridgeFrame_Transfer::Weights::Of (30.f, 70.f));
}

} // namespace velto
