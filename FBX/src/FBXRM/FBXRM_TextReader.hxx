#ifndef _FBXRM_TextReader_HeaderFile
#define _FBXRM_TextReader_HeaderFile

#include <FBXBase_Record.hxx>

#include <cstddef>
#include <functional>
#include <string>

namespace velto {
namespace internal {

//! Reads the records of a text FBX file: ";" comments, "Key: values" lines
//! (values separated by commas, continued over lines after a trailing
//! comma, empty ones skipped), nested blocks in braces and arrays written
//! "*N { a: v, v, ... }". Quoted text keeps its bytes ("&quot;" stands for a
//! quote), other numbers become Int64 or Double, bare letters Bool. Array
//! text is left pending for FBXRM_ArrayDecoder (it points into the text,
//! which must outlive the records until then). Nesting is bounded. Text
//! files end with a block (the takes, or at least the connections), so a
//! file whose last top-level record is not a closed block was cut short.
class VELTO_EXPORT FBXRM_TextReader
{
public:
    //! Nested blocks deeper than this are refused.
    static const int THE_MAX_DEPTH = 64;

    FBXRM_TextReader (const char* theData, size_t theSize);

    //! Parses the top-level records into theRoot's children. theProgress is
    //! called now and then with the share of bytes read (0 to 1); when it
    //! returns false reading stops. Throws FBXBase_Error (with the line)
    //! on malformed text; returns false when stopped.
    bool Read (FBXBase_Record& theRoot, const std::function<bool (double)>& theProgress);

    //! Text of a quoted value with "&quot;" turned into quotes.
    static std::string Unescape (const char* theFirst, const char* theLast);

private:
    void ReadList (std::vector<FBXBase_Record>& theList, int theDepth, bool theIsTop);
    //! True when the record opened a block (and it was read to its end).
    bool ReadValues (FBXBase_Record& theRecord, int theDepth);
    void ReadArray (FBXBase_Record& theRecord);
    void ReadNumber (FBXBase_Record& theRecord);
    //! Spaces and tabs.
    void SkipBlanks();
    //! White space of any kind and comments.
    void SkipSpace();
    bool Report();
    [[noreturn]] void Fail (const std::string& theWhat) const;

    const char*                         myData;
    size_t                              mySize;
    size_t                              myPos;
    const std::function<bool (double)>* myProgress;
    size_t                              myNextReport;
    bool                                myStopped;
};

} // namespace internal
} // namespace velto

#endif
