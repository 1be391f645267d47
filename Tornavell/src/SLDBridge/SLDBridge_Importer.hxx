#ifndef _SLDBridge_Importer_HeaderFile
#define _SLDBridge_Importer_HeaderFile

#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds a SolidWorks part or assembly to the model: its structure, and the
//! XT bodies of each part, B-rep first. No options.
class SLDBridge_Importer : public TornavellLib_Importer
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    int         PreferableRepresentationMask() override { return 1; }

    //! The reader reports into theProgress with its own scopes only.
    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;
};

} // namespace velto

#endif
