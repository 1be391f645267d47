#ifndef _IGESBridge_Importer_HeaderFile
#define _IGESBridge_Importer_HeaderFile

#include <BridgeFrame_OptionsObject.hxx>
#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds an IGES file's subfigures, groups and loose geometry to the model,
//! B-rep first.
class IGESBridge_Importer : public BridgeFrame_OptionsObject<TornavellLib_Importer>
{
public:
    IGESBridge_Importer();

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    //! The reader version is kept in the settings, but the application
    //! offers no page for it.
    bool HasOptions() override { return false; }
    int  PreferableRepresentationMask() override { return 1; }

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    //! Stored and read back; the reading is the same for every version.
    int Version() const { return myVersion; }

private:
    int myVersion;
};

} // namespace velto

#endif
