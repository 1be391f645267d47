/*
 * Writes glTF through a writer made for each call, with the path's suffix alone choosing between
 * text and binary.
 */
#include <GLTFBridge_Exporter.hxx>

#include <BridgeFrame_Transfer.hxx>
#include <GLTF_Writer.hxx>

#include <QFileInfo>

namespace velto {

QString GLTFBridge_Exporter::Format() const
{
    return QStringLiteral ("GLTF");
}

QStringList GLTFBridge_Exporter::FileExtensions() const
{
    return { QStringLiteral (".glb"), QStringLiteral (".gltf") };
}

QString GLTFBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_GLTF");
}

int GLTFBridge_Exporter::FormatOf (const QString& thePath)
{
    // suffix() is what follows the last dot: "a.b.GLTF" gives "gltf" and text, while "a.glb" and a
    // bare "a" both give GLB.
    return QFileInfo (thePath).suffix().toLower() == QStringLiteral ("gltf") ? GLTF_WriterParameters::GLTF
                                                                               : GLTF_WriterParameters::GLB;
}

bool GLTFBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    GLTF_Writer aWriter;
    // Set before Export, which takes the writer as it stands; the cast is needed because FormatOf
    // returns a plain int.
    aWriter.Parameters().GLTFFormat() = static_cast<GLTF_WriterParameters::GLTFFormatType> (FormatOf (thePath));
    return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (70.f, 30.f));
}

} // namespace velto
