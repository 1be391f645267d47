#ifndef _VeltoBridge_Importer_HeaderFile
#define _VeltoBridge_Importer_HeaderFile

#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds the contents of a native file (XML or binary) to the model.
class VeltoBridge_Importer : public TornavellLib_Importer
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    //! B-rep.
    int PreferableRepresentationMask() override;
    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;
};

} // namespace velto

#endif
