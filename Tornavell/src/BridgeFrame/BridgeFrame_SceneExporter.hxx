#ifndef _BridgeFrame_SceneExporter_HeaderFile
#define _BridgeFrame_SceneExporter_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <BridgeFrame_Transfer.hxx>

#include <Base_LengthUnit.hxx>
#include <Base_Settings.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! An exporter through a scene writer (Writer: VRML_Writer, X3D_Writer):
//! the model is meshed into a scene, optionally ending with a viewpoint, and
//! written in the chosen length unit (options "saveviewpoint" and "units").
template <typename Writer>
class BridgeFrame_SceneExporter : public BridgeFrame_OptionsObject<TornavellLib_Exporter>
{
public:
    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override
    {
        Writer aWriter;
        aWriter.Parameters().SaveViewpoint() = mySaveViewpoint;
        aWriter.Parameters().LengthUnit()    = static_cast<Base_LengthUnit> (myUnitIndex);
        SetupWriterParameters (aWriter.Parameters());
        return BridgeFrame_Transfer::Export (aWriter, thePath, theModel, theProgress, BridgeFrame_Transfer::Weights::Of (20.f, 80.f));
    }

    bool SaveViewpoint() const { return mySaveViewpoint; }
    int  UnitIndex() const { return myUnitIndex; }

protected:
    //! Metres; the viewpoint switch from the process-wide setting
    //! "VELTO_SAVE_VIEWPOINT". thePageUrl: the options page ("qrc:/...").
    explicit BridgeFrame_SceneExporter (const char* thePageUrl)
        : BridgeFrame_OptionsObject<TornavellLib_Exporter> (thePageUrl),
          mySaveViewpoint (Base_Settings::Default()->BoolValue (Base_Settings::GUI_SaveViewpoint, false)),
          myUnitIndex (2)
    {
        // The viewpoint switch has no page property: it changes through the
        // settings only, and stored settings without it keep the process-wide
        // switch (the converter reads the user's settings before every run).
        // A stored unit outside the eleven falls back to metres.
        myOptions.SettingsFlag ("saveviewpoint", mySaveViewpoint, mySaveViewpoint).Index ("units", "unitIndex", myUnitIndex, 11);
    }

private:
    bool mySaveViewpoint;
    int  myUnitIndex;
};

} // namespace velto

#endif
