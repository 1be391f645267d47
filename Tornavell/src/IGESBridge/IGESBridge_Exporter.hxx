#ifndef _IGESBridge_Exporter_HeaderFile
#define _IGESBridge_Exporter_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as an IGES file: solids as manifold solid B-rep objects
//! or face by face as bounded surfaces, in the chosen length unit.
class IGESBridge_Exporter : public BridgeFrame_OptionsObject<TornavellLib_Exporter>
{
public:
    IGESBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    bool        CheckBRepRep() const override { return true; }

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    int WriteMode() const { return myWriteMode; }
    int UnitIndex() const { return myUnitIndex; }

private:
    int myWriteMode;
    int myUnitIndex;
};

} // namespace velto

#endif
