/*
 * Renders the model off screen and saves the result as a picture. Transfer picks the
 * representation, converts what was left to do on demand, checks the model's size and the display,
 * and has the settings make a plan before it builds the scene. Draw then renders that plan, scales
 * the pixels to the asked size and passes them to SaveQImageAs. The cheap refusals come first, so
 * that a bad size or a missing display costs no meshing. Each refusal returns false.
 */
#include <ImageBridge_Exporter.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelG_ExpansionBound.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ModelPrs_BackgroundStyle.hxx>
#include <ModelPrs_OffscreenViewPort.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SceneNodeFactory.hxx>
#include <ModelPrs_SceneNodeFactoryParameters.hxx>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>

#include <Aspect_DisplayConnectionDefinitionError.hxx>

#include <cstdint>
#include <memory>

namespace velto {

ImageBridge_Exporter::ImageBridge_Exporter() = default;

ImageBridge_Exporter::~ImageBridge_Exporter() = default;

int ImageBridge_Exporter::GetTypeId()
{
    return 777780;
}

int ImageBridge_Exporter::TypeId() const
{
    return GetTypeId();
}

// Without settings the options keep the values they have.
void ImageBridge_Exporter::ReadSettings (QSettings* theSettings)
{
    if (theSettings) {
        mySettings.Read (*theSettings);
    }
}

// Empty on purpose: the keys are read only, so a scale chosen by MakePlan never reaches the stored
// settings.
void ImageBridge_Exporter::WriteSettings (QSettings*) const
{
}

QVariantMap ImageBridge_Exporter::ReadOnlyKeys() const
{
    // These values agree with the constructor of ImageBridge_Settings and must change with it. An
    // empty word reads back as -1, the automatic choice, and an empty bgcolor leaves the
    // background alone.
    return { { QStringLiteral ("width"), QVariant (200) },           { QStringLiteral ("height"), QVariant (200) },
             { QStringLiteral ("scale"), QVariant (-1) },            { QStringLiteral ("bgcolor"), QVariant (QString()) },
             { QStringLiteral ("cameraprojection"), QVariant (QString()) }, { QStringLiteral ("cameraposition"), QVariant (QString()) },
             { QStringLiteral ("displaymode"), QVariant (QString()) }, { QStringLiteral ("representation"), QVariant (QString()) },
             { QStringLiteral ("base64"), QVariant (false) } };
}

QString ImageBridge_Exporter::Format() const
{
    return QStringLiteral ("Image");
}

QStringList ImageBridge_Exporter::FileExtensions() const
{
    return {QStringLiteral (".png"), QStringLiteral (".jpg"), QStringLiteral (".jpeg"), QStringLiteral (".bmp")};
}

QString ImageBridge_Exporter::IconId() const
{
    return QStringLiteral ("ID_IMAGE");
}

bool ImageBridge_Exporter::SaveQImageAs (const QImage& theImage, const QString& thePath, bool theBase64)
{
    // A null image skips all the writing and ends in the error message below, like any other
    // failure.
    bool aResult = false;
    if (!theImage.isNull()) {
        if (!theBase64) {
            aResult = theImage.save (thePath);
        } else {
            QByteArray aBytes;
            QBuffer    aBuffer (&aBytes);
            aBuffer.open (QIODevice::WriteOnly);
            // QImage picks the encoder from the suffix when it saves to a path, but a buffer has
            // no name, so the format is passed here.
            const QByteArray aFormat = QFileInfo (thePath).suffix().toLocal8Bit();
            // The picture is encoded in memory first: if that fails, the file is never opened and
            // one already there is not truncated.
            if (theImage.save (&aBuffer, aFormat.constData())) {
                QFile aFile (thePath);
                if (aFile.open (QIODevice::WriteOnly | QIODevice::Truncate)) {
                    const QByteArray aText = aBytes.toBase64();
                    // A short write or a failed close leaves a broken file: both count.
                    const bool aWritten = aFile.write (aText) == aText.size();
                    const bool aFlushed = aFile.flush();
                    aFile.close();
                    // The flush result was kept apart, as error() is read only after closing.
                    aResult = aWritten && aFlushed && aFile.error() == QFileDevice::NoError;
                }
            }
        }
    }
    if (!aResult) {
        VELTO_LOG_ERROR ("Unable to save a screenshot.");
    }
    return aResult;
}

bool ImageBridge_Exporter::Transfer (const QString& thePath, ModelData_Model& theModel, Base_ProgressStatus& theProgress)
{
    std::shared_ptr<ModelData_RepresentationSelector> aSelector;
    // An explicit representation in the settings wins over the selector the caller set; without
    // either, a model with a B-rep is drawn from it and any other from its fine meshes.
    if (mySettings.myRepresentation != -1) {
        aSelector = std::make_shared<ModelData_RepresentationMaskSelector> (mySettings.myRepresentation);
    } else if (RepresentationSelector()) {
        aSelector = RepresentationSelector();
    } else {
        aSelector = std::make_shared<ModelData_RepresentationMaskSelector> (HasBRepRep (theModel) ? ModelData_RM_BRep : ModelData_RM_FineLOD);
    }
    // The bodies a reader left to convert on demand, which the counts below
    // read, break off with an interrupted write.
    if (!internal::ModelG_WriterHelper::ConvertOnDemand (theModel, internal::ModelData_SceneGraphElementAnyFilter(), theProgress)) {
        return false;
    }
    // The view places every occurrence of a shared part, as the mesh
    // writers do: a model shared level by level is refused before any scene
    // is built (display or not), with their bound and message.
    if (!internal::ModelG_ExpansionBound::Check (theModel, aSelector, "Image", false, internal::ModelG_ExpansionBound::Cost(), &theProgress)) {
        return false;
    }

    // The kernel of this kit carries its GLSL programs built in: nothing to
    // set up in the environment or on disk before rendering.
    // Drawing needs a display even off screen; without one the kernel's
    // window system would fail with an exception of its own.
    const QByteArray aDisplay = qgetenv ("DISPLAY");
    // An unset variable and one set to nothing both end here. The value is kept for the message in
    // the catch block below.
    if (aDisplay.isEmpty()) {
        VELTO_LOG_ERROR ("Pictures need a display: set DISPLAY, or run the converter under a virtual display "
                         "(xvfb-run tornavellconv ...); the picture was not written.");
        return false;
    }

    int aDisplayMode = mySettings.myDisplayMode;
    if (aDisplayMode == -1) {
        // Boundaries are added only when the selector is exactly B-rep, whether chosen by the
        // settings or automatically: "brep" gives 2, "poly" gives 1. The numbers are those of
        // ImageBridge_Settings::DisplayMode.
        aDisplayMode = aSelector->IsEqual (ModelData_RepresentationMaskSelector (ModelData_RM_BRep)) ? 2 : 1;
    }

    ImageBridge_Settings::Plan aPlan;
    QString                    anError;
    // The side limit is passed as 0, which turns that check off: the driver's limit is known only
    // once a view port is attached, so Draw checks it.
    if (!mySettings.MakePlan (aPlan, anError, 0)) {
        VELTO_LOG_ERROR ("Unable to take a screenshot: " << anError.toStdString());
        return false;
    }

    // The scene: one node per assembly, instance and part occurrence, each
    // part's presentation built once (fine meshes, face sets merged).
    const ModelAlgo_BRepMesherParameters aMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true);
    ModelPrs_SceneNodeFactoryParameters  aFactoryParameters (theProgress, aSelector, false, aMesherParameters);
    ModelPrs_SceneNodeFactory            aFactory (aFactoryParameters);
    ModelPrs_SceneNode                   aRoot = aFactory.Create (theModel);
    // Tested before the null root, so that a cancelled build is not reported as a model with
    // nothing to show.
    if (theProgress.WasCanceled()) {
        return false;
    }
    if (aRoot.IsNull()) {
        VELTO_LOG_ERROR ("Unable to take a screenshot: the model has nothing to show.");
        return false;
    }
    aRoot.SetDisplayMode (static_cast<ModelPrs_DisplayMode> (aDisplayMode));

    ModelPrs_Scene aScene;
    aScene.AddRoot (aRoot);
    // Only the failure to open the display is turned into a message here; any other exception goes
    // on to the caller.
    try {
        return Draw (aScene, aPlan, thePath);
    } catch (const Aspect_DisplayConnectionDefinitionError&) {
        VELTO_LOG_ERROR ("Pictures need a display: the display \"" << aDisplay.constData()
                                                                    << "\" could not be opened; the picture was not written.");
        return false;
    }
}

bool ImageBridge_Exporter::Draw (ModelPrs_Scene& theScene, const ImageBridge_Settings::Plan& thePlan, const QString& thePath)
{
    // The size, camera and background are set before the scene is attached, and the driver's limit
    // is asked for after it.
    ModelPrs_OffscreenViewPort aViewPort;
    aViewPort.Resize (static_cast<unsigned int> (thePlan.RenderWidth), static_cast<unsigned int> (thePlan.RenderHeight));
    aViewPort.SetCameraProjectionType (static_cast<ModelPrs_CameraProjectionType> (thePlan.Projection));
    aViewPort.SetCameraPositionType (static_cast<ModelPrs_CameraPositionType> (thePlan.Position));
    aViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (
        ModelData_Color (thePlan.Background[0], thePlan.Background[1], thePlan.Background[2], thePlan.Background[3])));
    if (!aViewPort.AttachToScene (theScene)) {
        VELTO_LOG_ERROR ("Unable to take a screenshot: the scene could not be drawn.");
        return false;
    }
    // The drawing takes sides only up to the driver's limit: refuse what it
    // cannot draw rather than write a blank picture.
    const int64_t aMaxSide = aViewPort.MaxImageSide();
    // A limit of 0 or less counts as unknown and refuses nothing.
    if (aMaxSide > 0 && (thePlan.RenderWidth > aMaxSide || thePlan.RenderHeight > aMaxSide)) {
        VELTO_LOG_ERROR ("Unable to take a screenshot: the render size " << thePlan.RenderWidth << " x " << thePlan.RenderHeight
                                                                          << " exceeds what the graphics driver draws (" << aMaxSide << ").");
        return false;
    }
    // The order matters: the camera is fitted and the pixels are grabbed only after Wait, when the
    // scene's update has finished.
    theScene.Update();
    theScene.Wait();
    aViewPort.FitAll();
    std::vector<uint8_t> aBuffer = aViewPort.GrabToBuffer();
    // Four bytes per pixel: a render of 800 x 800 must give 2,560,000 bytes. A failed or partial
    // grab stops here, before QImage reads past the end of the buffer. The factors are widened
    // first so that the product is not computed in 32 bits.
    if (aBuffer.size() != size_t (thePlan.RenderWidth) * size_t (thePlan.RenderHeight) * 4) {
        VELTO_LOG_ERROR ("Unable to save a screenshot.");
        return false;
    }
    // QImage uses this memory without copying it, so aBuffer must outlive anImage. Rows of
    // four-byte pixels meet its 32-bit row alignment without padding.
    QImage anImage (aBuffer.data(), thePlan.RenderWidth, thePlan.RenderHeight, QImage::Format_RGBA8888);
    // This is where the supersampling pays off: 200 x 200 at scale 4 is rendered at 800 x 800 and
    // smoothed down. Both sides grew by the same factor, so ignoring the aspect ratio distorts
    // nothing and gives the exact size. At scale 1 the step is skipped.
    if (thePlan.RenderWidth != mySettings.myWidth || thePlan.RenderHeight != mySettings.myHeight) {
        anImage = anImage.scaled (mySettings.myWidth, mySettings.myHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return SaveQImageAs (anImage, thePath, mySettings.myBase64);
}

} // namespace velto
