/*
 * Declares an exporter that carries its own options: Transfer does the writing, while the const
 * getters hand out the current option values without changing them.
 */
#ifndef _OBJBridge_Exporter_HeaderFile
#define _OBJBridge_Exporter_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as a Wavefront OBJ file with an MTL library beside it.
class OBJBridge_Exporter : public BridgeFrame_OptionsObject<TornavellLib_Exporter>
{
public:
    OBJBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    bool WriteNormals() const { return myWriteNormals; }
    bool GenerateMtlFile() const { return myGenerateMtlFile; }
    bool OverrideDuplicateNames() const { return myOverrideDuplicateNames; }
    int  UnitIndex() const { return myUnitIndex; }
    bool ReplaceSpacesInNames() const { return myReplaceSpacesInNames; }

private:
    // No member has an initializer here, so the constructor has to set all five before a getter or
    // Transfer reads them.
    bool myWriteNormals;
    bool myGenerateMtlFile;
    bool myOverrideDuplicateNames;
    // Kept as a plain index, which UnitIndex() returns unconverted.
    int  myUnitIndex;
    bool myReplaceSpacesInNames;
};

} // namespace velto

#endif
