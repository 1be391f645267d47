/*
 * Declares an exporter that keeps its choices between transfers and shows them through read-only
 * accessors.
 */
#ifndef _STLBridge_Exporter_HeaderFile
#define _STLBridge_Exporter_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model's triangles as an STL file.
class STLBridge_Exporter : public BridgeFrame_OptionsObject<TornavellLib_Exporter>
{
public:
    STLBridge_Exporter();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    bool IsAscii() const { return myIsAscii; }
    int  UnitIndex() const { return myUnitIndex; }
    bool MultiPart() const { return myMultiPart; }

private:
    // These start as false, 0 and true. The inherited myOptions is built before them, so the
    // constructor's body can register them there.
    bool myIsAscii;
    int  myUnitIndex;
    bool myMultiPart;
};

} // namespace velto

#endif
