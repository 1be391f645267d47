#ifndef _ColladaBridge_Importer_HeaderFile
#define _ColladaBridge_Importer_HeaderFile

#include <TornavellLib_Importer.hxx>

namespace velto {

//! Adds the nodes and meshes of a Collada file to the model. It has no options.
class ColladaBridge_Importer : public TornavellLib_Importer
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;
};

} // namespace velto

#endif
