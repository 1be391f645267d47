#ifndef _VRMLBridge_Importer_HeaderFile
#define _VRMLBridge_Importer_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds the shapes of a VRML file to the model as polygonal parts, lengths
//! read in the chosen unit (metres unless set).
class VRMLBridge_Importer : public BridgeFrame_OptionsObject<TornavellLib_Importer>
{
public:
    VRMLBridge_Importer();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    int UnitIndex() const { return myUnitIndex; }

private:
    int myUnitIndex;
};

} // namespace velto

#endif
