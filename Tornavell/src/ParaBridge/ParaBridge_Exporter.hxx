#ifndef _ParaBridge_Exporter_HeaderFile
#define _ParaBridge_Exporter_HeaderFile

#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as an XT file of version 12: neutral binary for ".x_b",
//! text for ".x_t". Parts with polygons only are written as B-rep built
//! from their triangles.
class ParaBridge_Exporter : public TornavellLib_Exporter
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    bool        CheckBRepRep() const override { return true; }

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;
};

} // namespace velto

#endif
