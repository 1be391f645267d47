#ifndef _ColladaBridge_Exporter_HeaderFile
#define _ColladaBridge_Exporter_HeaderFile

#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model's meshes as Collada, in metres. It has no options.
class ColladaBridge_Exporter : public TornavellLib_Exporter
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;
};

} // namespace velto

#endif
