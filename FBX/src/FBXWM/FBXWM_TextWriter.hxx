#ifndef _FBXWM_TextWriter_HeaderFile
#define _FBXWM_TextWriter_HeaderFile

#include <FBXBase_Record.hxx>

#include <functional>
#include <ostream>
#include <string>

namespace velto {
namespace internal {

//! Writes records as a text FBX file: the "; FBX 7.x.0 project file" head,
//! one "Name: values" line per record indented by tabs, nested records in
//! braces, arrays as "*N {" with one "a:" line. Numbers are written in
//! their shortest exact form (whatever the locale), quotes in text as
//! "&quot;", raw bytes as base64.
class VELTO_EXPORT FBXWM_TextWriter
{
public:
    explicit FBXWM_TextWriter (int theVersion);

    //! Writes theRoot's children; theProgress gets the share of top-level
    //! records written. False when stopped or when the stream fails.
    bool Write (const FBXBase_Record& theRoot, std::ostream& theStream, const std::function<bool (double)>& theProgress);

    //! The shortest text that reads back as the same double (infinities and
    //! NaN as "1.#INF", "-1.#INF", "-1.#IND").
    static void AppendNumber (std::string& theText, double theValue);

private:
    void WriteRecord (const FBXBase_Record& theRecord, int theDepth, std::ostream& theStream, std::string& theBuffer);

    int myVersion;
};

} // namespace internal
} // namespace velto

#endif
