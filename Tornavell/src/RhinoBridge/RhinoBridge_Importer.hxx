#ifndef _RhinoBridge_Importer_HeaderFile
#define _RhinoBridge_Importer_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds a 3dm file's objects to the model, with the chosen meshes, hidden
//! objects on request and the file's trimming curves.
class RhinoBridge_Importer : public BridgeFrame_OptionsObject<TornavellLib_Importer>
{
public:
    RhinoBridge_Importer();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    int  MeshIndex() const { return myMeshIndex; }
    bool ImportHiddenObjects() const { return myImportHidden; }
    bool ReadPCurves() const { return myReadPCurves; }

private:
    int  myMeshIndex;
    bool myImportHidden;
    bool myReadPCurves;
};

} // namespace velto

#endif
