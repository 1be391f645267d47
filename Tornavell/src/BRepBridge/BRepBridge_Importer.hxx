#ifndef _BRepBridge_Importer_HeaderFile
#define _BRepBridge_Importer_HeaderFile

#include <BridgeFrame_Options.hxx>
#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds the shape of a kernel B-rep text file to the model.
class BRepBridge_Importer : public TornavellLib_Importer
{
public:
    BRepBridge_Importer();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    //! B-rep.
    int PreferableRepresentationMask() override;

    bool HasOptions() override;
    void ReadSettings (QSettings* theSettings) override;
    void WriteSettings (QSettings* theSettings) const override;
    void Synch (QObject* theOptionsItem) override;
    void Reset (QObject* theOptionsItem) override;
    QQmlComponent* CreateOptionsComponent (QQmlEngine* theEngine) override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    //! Whether each part gets its own copy of its topology ("breaksharing").
    bool BreakSharing() const { return myBreakSharing; }

private:
    bool                myBreakSharing;
    BridgeFrame_Options myOptions;
};

} // namespace velto

#endif
