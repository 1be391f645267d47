#ifndef _JTBridge_Exporter_HeaderFile
#define _JTBridge_Exporter_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as JT: one file, one per part with the assembly file,
//! or shattered; with its B-rep and polygonal representations as asked, in
//! the chosen unit. Its own writer options replace any other, so a
//! representation selector does not reach the writer.
class JTBridge_Exporter : public BridgeFrame_OptionsObject<TornavellLib_Exporter>
{
public:
    JTBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    //! Without stored values: one file per part, instance names overridden.
    //! A split mode is brought into 0..2; a unit outside the table reads as
    //! millimetres, with a WARNING.
    void ReadSettings (QSettings* theSettings) override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    int  SplitMode() const { return mySplitMode; }
    bool SaveBRep() const { return mySaveBRep; }
    bool SavePoly() const { return mySavePoly; }
    bool OverrideInstanceNames() const { return myOverrideInstanceNames; }
    int  UnitIndex() const { return myUnitIndex; }

private:
    int  mySplitMode;
    bool mySaveBRep;
    bool mySavePoly;
    bool myOverrideInstanceNames;
    int  myUnitIndex;
};

} // namespace velto

#endif
