#ifndef _STEPBridge_Exporter_HeaderFile
#define _STEPBridge_Exporter_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as a STEP file, or as a central assembly file with part
//! (and sub-assembly) files beside it.
class STEPBridge_Exporter : public BridgeFrame_OptionsObject<TornavellLib_Exporter>
{
public:
    STEPBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    //! The p-curves switch was once stored as "isWritePCurve" and is now
    //! stored under the page's name "writePCurves": files of either form
    //! are read, the older key winning when both are present; with neither,
    //! the writer's own default holds (the library's setting).
    void ReadSettings (QSettings* theSettings) override;
    //! The flag of writing parameter curves under its name of older files.
    QVariantMap ReadOnlyKeys() const override;

    //! A cancelled transfer writes no file and is reported as not done.
    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    int  ExternalReferencesMode() const { return myExtRefMode; }
    int  UnitIndex() const { return myUnitIndex; }
    bool WritePCurves() const { return myWritePCurves; }

private:
    int  myExtRefMode;
    int  myUnitIndex;
    bool myWritePCurves;
};

} // namespace velto

#endif
