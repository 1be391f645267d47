#ifndef _FBXRM_BinaryReader_HeaderFile
#define _FBXRM_BinaryReader_HeaderFile

#include <FBXBase_Record.hxx>

#include <cstddef>
#include <functional>

namespace velto {
namespace internal {

//! Reads the records of a binary FBX file: the 23-byte magic, the version,
//! node records (32-bit end offset, property count and property bytes below
//! version 7500, 64-bit from 7500), null records closing nested lists (13 or
//! 25 zero bytes) and the footer. Every count, offset and size is checked
//! against the bytes that are there and the enclosing record; nesting is
//! bounded. A value of an unknown type ends its record's values: the rest
//! of them are skipped (one WARNING per file), the records around are read,
//! and whoever needs the record finds it short. Arrays are left pending (they point into the bytes, which must
//! outlive the records until FBXRM_ArrayDecoder has run).
class VELTO_EXPORT FBXRM_BinaryReader
{
public:
    //! Nested record lists deeper than this are refused.
    static const int THE_MAX_DEPTH = 64;
    //! Bytes before the first record: magic and version.
    static const size_t THE_HEADER_SIZE = 27;

    //! True when the bytes start with the binary magic.
    static bool IsBinary (const char* theData, size_t theSize);

    FBXRM_BinaryReader (const char* theData, size_t theSize);

    //! The version word of the header (0 before Read).
    unsigned int Version() const { return myVersion; }

    //! Parses the top-level records into theRoot's children. theProgress is
    //! called now and then with the share of bytes read (0 to 1); when it
    //! returns false reading stops. Throws FBXBase_Error on malformed bytes;
    //! returns false when stopped.
    bool Read (FBXBase_Record& theRoot, const std::function<bool (double)>& theProgress);

private:
    //! Records from thePos up to a null record or theEnd.
    void ReadList (size_t& thePos, size_t theEnd, std::vector<FBXBase_Record>& theList, int theDepth, bool theIsTop);
    //! One property at thePos, not past theEnd; false for a value of a type
    //! the format does not define, whose length is therefore unknown.
    bool ReadValue (size_t& thePos, size_t theEnd, FBXBase_Record& theRecord);
    template <typename T>
    void ReadScalar (size_t& thePos, size_t theEnd, FBXBase_Record& theRecord, FBXBase_Value::Type theType);
    uint64_t ReadUInt (size_t thePos, size_t theBytes) const;
    [[noreturn]] void Fail (const std::string& theWhat, size_t theOffset) const;

    const char*                         myData;
    size_t                              mySize;
    unsigned int                        myVersion;
    size_t                              myFieldSize;  //!< 4 or 8
    size_t                              myRecordHead; //!< 13 or 25
    const std::function<bool (double)>* myProgress;
    size_t                              myNextReport;
    bool                                myStopped;
    bool                                myIsUnknownTold;
};

} // namespace internal
} // namespace velto

#endif
