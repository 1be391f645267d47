#ifndef _ParaBridge_Importer_HeaderFile
#define _ParaBridge_Importer_HeaderFile

#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds a Parasolid XT file's assemblies and parts to the model, B-rep
//! first; text and neutral binary files alike.
class ParaBridge_Importer : public TornavellLib_Importer
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    int         PreferableRepresentationMask() override { return 1; }

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;
};

} // namespace velto

#endif
