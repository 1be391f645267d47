#ifndef _RhinoBridge_Exporter_HeaderFile
#define _RhinoBridge_Exporter_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as a 3dm file of the chosen version and unit, with its
//! B-rep and polygonal representations as asked.
class RhinoBridge_Exporter : public BridgeFrame_OptionsObject<TornavellLib_Exporter>
{
public:
    RhinoBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    int  VersionIndex() const { return myVersionIndex; }
    int  UnitIndex() const { return myUnitIndex; }
    bool SaveBRep() const { return mySaveBRep; }
    bool SavePoly() const { return mySavePoly; }

private:
    int  myVersionIndex;
    int  myUnitIndex;
    bool mySaveBRep;
    bool mySavePoly;
};

} // namespace velto

#endif
