/*
 * Turns the picture options from stored words and numbers into values, and those into a checked
 * plan for rendering. Read fills the fields, with -1 for a choice left automatic, and warns about
 * values it cannot use. MakePlan then settles the scale, projection and position, checks the sizes
 * and fills the plan. The representation and display mode stay at -1 for the exporter, which
 * settles them from the model.
 */
#include <ImageBridge_Settings.hxx>

#include <Base_Logger.hxx>

#include <QSettings>
#include <QStringList>

#include <cstdint>
#include <algorithm>
#include <limits>

namespace velto {

namespace {

// The words of each camera position, in the order of the position values.
const char* const THE_IMAGEBRIDGE_POSITIONS[26][2] = {
    {"xpos", "front"},  {"ypos", "right"},    {"zpos", "top"},          {"xneg", "back"},         {"yneg", "left"},
    {"zneg", "bottom"}, {"xposypos", ""},     {"xposzpos", ""},         {"yposzpos", ""},         {"xnegyneg", ""},
    {"xnegypos", ""},   {"xnegzneg", ""},     {"xnegzpos", ""},         {"ynegzneg", ""},         {"ynegzpos", ""},
    {"xposyneg", ""},   {"xposzneg", ""},     {"yposzneg", ""},         {"xposyposzpos", ""},     {"xposynegzpos", ""},
    {"xposyposzneg", ""}, {"xnegyposzpos", ""}, {"xposynegzneg", ""}, {"xnegyposzneg", ""}, {"xnegynegzpos", ""},
    {"xnegynegzneg", ""}};

// Lower-cased, so that words in the settings match in any case; a missing key gives an empty word.
QString ImageBridge_Word (const QSettings& theSettings, const char* theKey)
{
    return theSettings.value (QLatin1String (theKey)).toString().toLower();
}

} // namespace

// These defaults hold for any key the settings lack. The background starts with alpha 0, which
// MakePlan takes as no background colour.
ImageBridge_Settings::ImageBridge_Settings()
    : myScale (-1),
      myWidth (200),
      myHeight (200),
      myRepresentation (-1),
      myProjection (-1),
      myPosition (-1),
      myDisplayMode (-1),
      myBase64 (false),
      myBackground (QColor::fromRgba64 (0, 0, 0, 0))
{
}

int ImageBridge_Settings::CameraPosition (const QString& theWord)
{
    const QString aWord = theWord.toLower();
    // Without this return an empty word would match the first row that has no second name,
    // "xposypos", and give 6 instead of -1.
    if (aWord.isEmpty()) {
        return -1;
    }
    // The row number is the result, so the order of the table is part of the contract: "right" and
    // "ypos" both give 1. The bound must follow the table's length.
    for (int i = 0; i < 26; ++i) {
        if (aWord == QLatin1String (THE_IMAGEBRIDGE_POSITIONS[i][0]) || aWord == QLatin1String (THE_IMAGEBRIDGE_POSITIONS[i][1])) {
            return i;
        }
    }
    return -1;
}

int ImageBridge_Settings::CameraProjection (const QString& theWord)
{
    const QString aWord = theWord.toLower();
    return aWord == QLatin1String ("isometric") ? 0 : aWord == QLatin1String ("perspective") ? 1 : -1;
}

int ImageBridge_Settings::DisplayMode (const QString& theWord)
{
    const QString aWord = theWord.toLower();
    return aWord == QLatin1String ("wireframe")              ? 0
         : aWord == QLatin1String ("shaded")                 ? 1
         : aWord == QLatin1String ("shadedwithboundaries")   ? 2
                                                             : -1;
}

int ImageBridge_Settings::Representation (const QString& theWord)
{
    const QString aWord = theWord.toLower();
    // The values are bits of a mask: "poly" is 112 = 64 + 32 + 16, all three mesh levels together.
    return aWord == QLatin1String ("brep")         ? 1
         : aWord == QLatin1String ("poly")         ? 112
         : aWord == QLatin1String ("finepoly")     ? 64
         : aWord == QLatin1String ("mediumpoly")   ? 32
         : aWord == QLatin1String ("coarsepoly")   ? 16
                                                   : -1;
}

void ImageBridge_Settings::Read (QSettings& theSettings)
{
    // A missing key leaves the field alone; text that is no number sets it to 0, which MakePlan
    // later refuses.
    auto anInt = [&] (const char* theKey, int& theField) {
        if (theSettings.contains (QLatin1String (theKey))) {
            bool anOk = false;
            const int aValue = theSettings.value (QLatin1String (theKey)).toInt (&anOk);
            theField = anOk ? aValue : 0;
        }
    };
    // A side that is no positive number of pixels would fail the export
    // after the whole model is read: told now, with the side kept. (Text
    // that is no number is told by the settings check as read as 0, and
    // refused by the export.)
    const auto aSide = [&] (const char* theKey, int& theField) {
        // The old value is saved first because anInt overwrites the field: a width of -5 is warned
        // about and goes back to 200, while "abc" stays at 0. With the key missing, isNumber is
        // false and nothing happens.
        const int aKept = theField;
        anInt (theKey, theField);
        bool isNumber = false;
        theSettings.value (QLatin1String (theKey)).toInt (&isNumber);
        if (isNumber && theField <= 0) {
            VELTO_LOG_WARNING ("Option \"" << theKey << "\": " << theSettings.value (QLatin1String (theKey)).toString().toStdString()
                                            << " from the settings is no positive number of pixels; " << aKept << " is used");
            theField = aKept;
        }
    };
    aSide ("width", myWidth);
    aSide ("height", myHeight);
    if (theSettings.contains (QStringLiteral ("bgcolor"))) {
        const QString aColor = ImageBridge_Word (theSettings, "bgcolor");
        // Checked first, so that a bad name cannot disturb the colour already held. An empty word
        // is the default of the key and passes without a warning.
        if (QColor::isValidColor (aColor)) {
            myBackground.setNamedColor (aColor);
        } else if (!aColor.isEmpty()) {
            VELTO_LOG_WARNING ("Option \"bgcolor\": \"" << aColor.toStdString()
                                                         << "\" from the settings is no colour (a name such as white, #rrggbb or #aarrggbb); the background is left as it was");
        }
    }
    // A word none of the key's: the choice stays automatic, as without it.
    const auto aWord = [&theSettings] (const char* theKey, int (*theOf) (const QString&), const char* theWords, int& theField) {
        if (!theSettings.contains (QLatin1String (theKey))) {
            return;
        }
        const QString aText = ImageBridge_Word (theSettings, theKey);
        theField            = theOf (aText);
        if (theField == -1 && !aText.isEmpty()) {
            VELTO_LOG_WARNING ("Option \"" << theKey << "\": \"" << aText.toStdString() << "\" from the settings is none of its words ("
                                            << theWords << "); the default is used");
        }
    };
    aWord ("cameraprojection", &CameraProjection, "isometric, perspective", myProjection);
    aWord ("cameraposition", &CameraPosition, "front, right, top, back, left, bottom, or an axis name such as xposyposzpos", myPosition);
    aWord ("displaymode", &DisplayMode, "wireframe, shaded, shadedwithboundaries", myDisplayMode);
    aWord ("representation", &Representation, "brep, poly, finepoly, mediumpoly, coarsepoly", myRepresentation);
    if (theSettings.contains (QStringLiteral ("base64"))) {
        const QVariant aValue = theSettings.value (QStringLiteral ("base64"));
        // Qt reads the texts "false", "0" and the empty one as false and any other text as true.
        myBase64              = aValue.canConvert<bool>() ? aValue.toBool() : false;
    }
    anInt ("scale", myScale);
    bool isScale = false;
    theSettings.value (QStringLiteral ("scale")).toInt (&isScale);
    // A stored 0 or -3 is warned about and becomes -1, while -1 itself passes silently. Text that
    // is no number leaves isScale false, so the 0 from anInt stays and MakePlan refuses it.
    if (isScale && myScale <= 0 && myScale != -1) {
        // -1 is the stored word for "by the size".
        VELTO_LOG_WARNING ("Option \"scale\": " << theSettings.value (QStringLiteral ("scale")).toString().toStdString()
                                                << " from the settings is no positive scale; the scale is chosen by the size");
        myScale = -1;
    }
}

bool ImageBridge_Settings::MakePlan (Plan& thePlan, QString& theError, int64_t theMaxSide)
{
    // Checked before the scale is chosen, which assumes positive sides.
    if (myWidth <= 0 || myHeight <= 0) {
        theError = QStringLiteral ("the picture size %1 x %2 is not positive").arg (myWidth).arg (myHeight);
        return false;
    }
    if (myScale == -1) {
        // Small pictures get more supersampling. The division is whole: a shorter side of 200
        // gives 4, 400 gives 3, 800 gives 2, and from 1200 on it is 1.
        myScale = std::max (1, 4 - std::min (myWidth, myHeight) / 400);
    }
    if (myScale <= 0) {
        theError = QStringLiteral ("the supersampling scale %1 is not positive").arg (myScale);
        return false;
    }
    // In 64 bits a scale times a side cannot overflow, but their product
    // can (65536 cubed wraps to 0): each side is bounded before it is
    // multiplied by the other.
    const int64_t aWidth    = int64_t (myScale) * myWidth;
    const int64_t aHeight   = int64_t (myScale) * myHeight;
    const int64_t aMaxBytes = int64_t (std::numeric_limits<int32_t>::max());
    // The limit keeps four bytes per pixel within a 32-bit signed count, which is 536,870,911
    // pixels: 20000 x 20000 passes, 25000 x 25000 does not. It also makes the casts to int32_t
    // below lossless.
    if (aWidth > aMaxBytes / 4 || aHeight > aMaxBytes / 4 || aWidth * aHeight > aMaxBytes / 4) {
        theError = QStringLiteral ("the render size %1 x %2 is too large").arg (aWidth).arg (aHeight);
        return false;
    }
    // Zero or less means that no driver limit is given.
    if (theMaxSide > 0 && (aWidth > theMaxSide || aHeight > theMaxSide)) {
        theError = QStringLiteral ("the render size %1 x %2 exceeds what the graphics driver draws (%3)")
                       .arg (aWidth)
                       .arg (aHeight)
                       .arg (theMaxSide);
        return false;
    }
    // The plan is written only from here on, so a refused call leaves it as it was and sets only
    // theError.
    thePlan.Scale        = myScale;
    thePlan.RenderWidth  = static_cast<int32_t> (aWidth);
    thePlan.RenderHeight = static_cast<int32_t> (aHeight);
    thePlan.Projection   = myProjection == -1 ? 0 : myProjection;
    // Row 19 of the position table is "xposynegzpos", the view from a corner; projection 0 is
    // isometric.
    thePlan.Position     = myPosition == -1 ? 19 : myPosition;
    // Full transparency drops the colour as well, so all four channels are 0.
    if (myBackground.alpha() == 0) {
        thePlan.Background[0] = thePlan.Background[1] = thePlan.Background[2] = thePlan.Background[3] = 0.f;
    } else {
        // A visible colour is always drawn opaque.
        thePlan.Background[0] = float (myBackground.red()) / 255.f;
        thePlan.Background[1] = float (myBackground.green()) / 255.f;
        thePlan.Background[2] = float (myBackground.blue()) / 255.f;
        thePlan.Background[3] = 1.f;
    }
    return true;
}

} // namespace velto
