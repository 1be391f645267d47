#ifndef _GLTFBridge_Exporter_HeaderFile
#define _GLTFBridge_Exporter_HeaderFile

#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as glTF 2.0: text glTF for a ".gltf" path, binary GLB
//! otherwise. It has no options.
class GLTFBridge_Exporter : public TornavellLib_Exporter
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    //! The output form for the path's suffix (any case): 0 text for "gltf",
    //! 1 GLB for anything else.
    static int FormatOf (const QString& thePath);
};

} // namespace velto

#endif
