#ifndef _ImageBridge_Settings_HeaderFile
#define _ImageBridge_Settings_HeaderFile

#include <QColor>
#include <QString>

#include <cstdint>

class QSettings;

namespace velto {

//! The options of the image exporter, read only from settings, and the
//! values a transfer derives from them.
class ImageBridge_Settings
{
public:
    ImageBridge_Settings();

    //! Keys the settings hold change their field; absent keys leave it.
    void Read (QSettings& theSettings);

    //! The word of a camera position (any letter case); -1 when unknown.
    static int CameraPosition (const QString& theWord);
    static int CameraProjection (const QString& theWord);
    static int DisplayMode (const QString& theWord);
    static int Representation (const QString& theWord);

    //! What a transfer renders: the size in pixels and the camera.
    struct Plan
    {
        int32_t Scale;
        int32_t RenderWidth;
        int32_t RenderHeight;
        int     Projection;
        int     Position;
        //! Background red, green, blue and alpha in 0..1; (0, 0, 0, 0) when transparent.
        float Background[4];
    };

    //! Computes the plan, fixing an automatic scale for later transfers.
    //! False, with \a theError set, for a width, height or scale of 0 or
    //! below, or a render size whose bytes do not fit 32 bits or that exceeds
    //! \a theMaxSide (the largest side the drawing can take; 0: no limit).
    bool MakePlan (Plan& thePlan, QString& theError, int64_t theMaxSide = 0);

    int    myScale;
    int    myWidth;
    int    myHeight;
    int    myRepresentation;
    int    myProjection;
    int    myPosition;
    int    myDisplayMode;
    bool   myBase64;
    QColor myBackground;
};

} // namespace velto

#endif
