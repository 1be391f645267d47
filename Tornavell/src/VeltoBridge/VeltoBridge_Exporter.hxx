#ifndef _VeltoBridge_Exporter_HeaderFile
#define _VeltoBridge_Exporter_HeaderFile

#include <ModelData_WriterParameters.hxx>
#include <TornavellLib_Exporter.hxx>

namespace velto {

//! Saves the model in the native form its file's suffix chooses: JSON mesh
//! form ("json"), bundle ("vnrfb", written into a folder of that name),
//! binary ("vnr") or XML (anything else). Its switches come from the
//! settings only and are never written back.
class VeltoBridge_Exporter : public TornavellLib_Exporter
{
public:
    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;
    void ReadSettings (QSettings* theSettings) override;
    //! "savebrep", "savepoly", "preferredlod", "savetextures",
    //! "saveproperties", "savepmi" and "savelayers".
    QVariantMap ReadOnlyKeys() const override;
    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    const ModelData_WriterParameters& WriterParameters() const { return myParameters; }

private:
    ModelData_WriterParameters myParameters;
};

} // namespace velto

#endif
