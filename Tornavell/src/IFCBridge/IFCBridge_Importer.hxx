#ifndef _IFCBridge_Importer_HeaderFile
#define _IFCBridge_Importer_HeaderFile

#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds the building model of an IFC2x3 file to the model. No options.
class IFCBridge_Importer : public TornavellLib_Importer
{
public:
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

    //! The reader's own progress, inside one scope that takes what remains.
    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;
};

} // namespace velto

#endif
