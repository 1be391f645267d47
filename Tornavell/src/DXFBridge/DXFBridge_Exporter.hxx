#ifndef _DXFBridge_Exporter_HeaderFile
#define _DXFBridge_Exporter_HeaderFile

#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Writes the model's meshes as DXF, in centimetres. It has no options.
class DXFBridge_Exporter : public TornavellLib_Exporter
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;
};

} // namespace velto

#endif
