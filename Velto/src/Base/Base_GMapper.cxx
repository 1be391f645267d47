#include <Base_GMapper.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

void Base_GMapper_LogMessage (Message_Gravity                   theGravity,
                              const TCollection_ExtendedString& theContext,
                              const TCollection_ExtendedString& theText,
                              const char*                       theFile,
                              const char*                       theFunction,
                              int                               theLine)
{
    Base_Logger::Level aLevel = Base_Logger::INFO;
    if (theGravity == Message_Warning) {
        aLevel = Base_Logger::WARNING;
    } else if (theGravity == Message_Fail) {
        aLevel = Base_Logger::ERROR;
    }
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    if (!aLogger.CanAccept (aLevel)) {
        return;
    }
    TCollection_ExtendedString aText;
    if (theContext.Length() > 0) {
        aText = theContext;
        aText += ": ";
    }
    aText += theText;
    aLogger.ForcedLog (aLevel, reinterpret_cast<const unsigned short*> (aText.ToExtString()),
                       Base_LoggerLocationInfo (theFile, theFunction, theLine));
}

}
}
