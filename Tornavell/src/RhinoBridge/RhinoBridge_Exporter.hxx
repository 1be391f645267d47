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

    //! "format" is the index of the version: 0 to 6 write the versions 2 to
    //! 8. A stored 7 or 8, no index, is the version a user wrote and is read
    //! as its index; any other value outside the indices gives the default,
    //! version 6. Both are told with a warning, before anything is written.
    void ReadSettings (QSettings* theSettings) override;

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
