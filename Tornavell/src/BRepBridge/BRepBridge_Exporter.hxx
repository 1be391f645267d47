#ifndef _BRepBridge_Exporter_HeaderFile
#define _BRepBridge_Exporter_HeaderFile

#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model as one shape in a kernel B-rep text file; parts with
//! polygons only are written as faces built from their triangles.
class BRepBridge_Exporter : public TornavellLib_Exporter
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    //! The format holds B-rep only.
    bool CheckBRepRep() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;
};

} // namespace velto

#endif
