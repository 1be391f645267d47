/*
 * Turns one message about a source into up to two outputs: a log entry at a level derived from the
 * gravity and, for a Fail with an error list given, a line in that list. The two are decided
 * independently, and both get the same text.
 */
#include <Base_GMapper.hxx>

#include <Base_ConversionErrors.hxx>
#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>

namespace velto {
namespace internal {

void Base_GMapper_LogMessage (Message_Gravity                   theGravity,
                              const TCollection_ExtendedString& theContext,
                              const TCollection_ExtendedString& theText,
                              const char*                       theFile,
                              const char*                       theFunction,
                              int                               theLine,
                              Base_ConversionErrors*            theErrors)
{
    Base_Logger::Level aLevel = Base_Logger::INFO;
    if (theGravity == Message_Warning) {
        aLevel = Base_Logger::WARNING;
    } else if (theGravity == Message_Fail) {
        aLevel = Base_Logger::ERROR;
    }
    Base_Logger& aLogger   = Base_Logger::GlobalInstance();
    const bool   isLogged  = aLogger.CanAccept (aLevel);
    const bool   isRecorded = theErrors && theGravity == Message_Fail;
    // Leaves before any string is built when neither output would take the text.
    if (!isLogged && !isRecorded) {
        return;
    }
    TCollection_ExtendedString aText;
    // Context "Face 3" and text "no surface" give "Face 3: no surface"; an empty context adds no
    // separator.
    if (theContext.Length() > 0) {
        aText = theContext;
        aText += ": ";
    }
    aText += theText;
    if (isRecorded) {
        theErrors->Add (Base_UTF16String (aText).ToUTF8().Data());
    }
    // A recorded Fail still gets here when the log does not accept its level.
    if (!isLogged) {
        return;
    }
    aLogger.ForcedLog (aLevel, reinterpret_cast<const unsigned short*> (aText.ToExtString()),
                       Base_LoggerLocationInfo (theFile, theFunction, theLine));
}

}
}
