#ifndef _STLBridge_Importer_HeaderFile
#define _STLBridge_Importer_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds the solids of an STL file to the model, one part each.
class STLBridge_Importer : public BridgeFrame_OptionsObject<TornavellLib_Importer>
{
public:
    STLBridge_Importer();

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
