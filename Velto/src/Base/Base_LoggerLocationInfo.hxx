#ifndef _Base_LoggerLocationInfo_HeaderFile
#define _Base_LoggerLocationInfo_HeaderFile

namespace velto {
namespace internal {

//! Where a message was logged. The texts are the compiler's static ones.
struct Base_LoggerLocationInfo
{
    Base_LoggerLocationInfo() : myFile (""), myFunction (""), myLine (0) {}
    Base_LoggerLocationInfo (const char* theFile, const char* theFunction, int theLine)
        : myFile (theFile), myFunction (theFunction), myLine (theLine)
    {}

    const char* myFile;
    const char* myFunction;
    int         myLine;
};

} // namespace internal
} // namespace velto

#endif
