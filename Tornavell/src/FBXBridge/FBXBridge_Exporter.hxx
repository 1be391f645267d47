#ifndef _FBXBridge_Exporter_HeaderFile
#define _FBXBridge_Exporter_HeaderFile

#include <Base_LengthUnit.hxx>
#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as FBX, binary or text, in the version and length unit
//! the options choose.
class FBXBridge_Exporter : public BridgeFrame_OptionsObject<TornavellLib_Exporter>
{
public:
    FBXBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    //! "fbxVersion" is the index of the page's list (0 FBX 2012 to 3 FBX
    //! 2019); the year (2012, 2014, 2016, 2019) and the file version (7200,
    //! 7400, 7500, 7700) users write are read as their index. Any other
    //! value gives FBX 2012 with a warning, before anything is written.
    void ReadSettings (QSettings* theSettings) override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    int  FBXVersion() const { return myFBXVersion; }
    bool IsText() const { return myIsText; }
    int  UnitIndex() const { return myUnitIndex; }

    //! The length unit of an entry of the page's unit list (millimetres to
    //! yards, decimetres, kilometres, miles); centimetres outside it.
    static Base_LengthUnit UnitOf (int theIndex);

    //! The index of a version as the settings may give it (an index, a year
    //! or a file version); -1 for none.
    static int VersionIndexOf (int theValue);

private:
    int  myFBXVersion;
    bool myIsText;
    int  myUnitIndex;
};

} // namespace velto

#endif
