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

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    int  FBXVersion() const { return myFBXVersion; }
    bool IsText() const { return myIsText; }
    int  UnitIndex() const { return myUnitIndex; }

    //! The length unit of an entry of the page's unit list (millimetres to
    //! yards, decimetres, kilometres, miles); centimetres outside it.
    static Base_LengthUnit UnitOf (int theIndex);

private:
    int  myFBXVersion;
    bool myIsText;
    int  myUnitIndex;
};

} // namespace velto

#endif
