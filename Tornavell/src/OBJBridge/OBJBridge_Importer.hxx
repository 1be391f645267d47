#ifndef _OBJBridge_Importer_HeaderFile
#define _OBJBridge_Importer_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds the objects of a Wavefront OBJ file (and its MTL materials) to the model.
class OBJBridge_Importer : public BridgeFrame_OptionsObject<TornavellLib_Importer>
{
public:
    OBJBridge_Importer();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    int  UnitIndex() const { return myUnitIndex; }
    bool EnforceGrouping() const { return myEnforceGrouping; }

private:
    int  myUnitIndex;
    bool myEnforceGrouping;
};

} // namespace velto

#endif
