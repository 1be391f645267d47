#ifndef _VRMLBridge_Exporter_HeaderFile
#define _VRMLBridge_Exporter_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as VRML 2.0 text.
class VRMLBridge_Exporter : public BridgeFrame_OptionsObject<TornavellLib_Exporter>
{
public:
    //! Metres; the viewpoint switch from the process-wide setting
    //! "VELTO_SAVE_VIEWPOINT".
    VRMLBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    bool SaveViewpoint() const { return mySaveViewpoint; }
    int  UnitIndex() const { return myUnitIndex; }

private:
    bool mySaveViewpoint;
    int  myUnitIndex;
};

} // namespace velto

#endif
