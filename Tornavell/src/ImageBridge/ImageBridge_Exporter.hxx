#ifndef _ImageBridge_Exporter_HeaderFile
#define _ImageBridge_Exporter_HeaderFile

#include <ImageBridge_Settings.hxx>
#include <TornavellLib_Exporter.hxx>

#include <cstdint>

class QImage;

namespace velto {

class ModelPrs_Scene;

//! Writes a picture of the model (PNG, JPEG or BMP by the file's suffix),
//! rendered off screen from a standard camera direction. Its options come
//! from the settings only.
class ImageBridge_Exporter : public TornavellLib_Exporter
{
public:
    ImageBridge_Exporter();
    ~ImageBridge_Exporter() override;

    //! 777780: not an ordinary exporter, so the plug-in cache files it apart.
    static int GetTypeId();
    int        TypeId() const override;

    void ReadSettings (QSettings* theSettings) override;
    void WriteSettings (QSettings* theSettings) const override;
    //! The picture's keys, which are read and never written back.
    QVariantMap ReadOnlyKeys() const override;

    QString     Format() const override;
    QStringList FileExtensions() const override;
    QString     IconId() const override;

    bool Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress) override;

    const ImageBridge_Settings& Settings() const { return mySettings; }

    //! Writes the picture, as Base64 text of the encoded file when asked;
    //! true only when encoding, writing and closing all succeeded.
    static bool SaveQImageAs (const QImage& theImage, const QString& thePath, bool theBase64);

private:
    //! Draws the scene as the plan says and saves the picture; a display
    //! that cannot be opened leaves it as the kernel's exception.
    bool Draw (ModelPrs_Scene& theScene, const ImageBridge_Settings::Plan& thePlan, const QString& thePath);

    ImageBridge_Settings mySettings;
};

} // namespace velto

#endif
