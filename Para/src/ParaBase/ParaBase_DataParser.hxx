#ifndef _ParaBase_DataParser_HeaderFile
#define _ParaBase_DataParser_HeaderFile

#include <ParaBase_Entity.hxx>
#include <ParaBase_Types.hxx>

#include <iosfwd>
#include <string>

namespace velto {
namespace internal {
namespace ParaBase {

//! Reads the values of XT node records from a stream, in the text or the
//! neutral binary form. Every read returns false on failure and then leaves
//! the stream failed, so that the reads after it fail too; nothing throws.
class VELTO_EXPORT DataParser
{
public:
    virtual ~DataParser();

    //! Reads theCount characters (escapes decoded in text files of schema
    //! 12100 and later) into theBuffer of theCapacity bytes, NUL-terminated.
    virtual bool ParseString (std::istream& theStream, int theCount, char* theBuffer, size_t theCapacity) const = 0;
    virtual bool Parse (std::istream& theStream, char& theValue) const                = 0;
    virtual bool Parse (std::istream& theStream, unsigned char& theValue) const       = 0;
    virtual bool ParsePositiveInt (std::istream& theStream, int& theValue) const      = 0;
    virtual bool Parse (std::istream& theStream, short& theValue) const               = 0;
    virtual bool Parse (std::istream& theStream, int& theValue) const                 = 0;
    virtual bool Parse (std::istream& theStream, double& theValue) const              = 0;
    virtual bool Parse (std::istream& theStream, bool& theValue) const                = 0;
    virtual bool Parse (std::istream& theStream, Interval& theValue) const            = 0;
    virtual bool Parse (std::istream& theStream, Vector& theValue) const              = 0;

    //! A string preceded by its length: an unsigned byte (kind 1), a 16-bit
    //! (kind 2) or a 32-bit integer (any other kind). The string ends at its
    //! first NUL. A negative length, or one the rest of the input cannot
    //! hold, fails before anything is read.
    bool ParseString (std::istream& theStream, unsigned char theLengthKind, std::string& theString) const;

    //! Exactly as many characters as the string holds (the caller sizes it).
    bool Parse (std::istream& theStream, std::string& theString) const;
    bool Parse (std::istream& theStream, ParaBase_String& theString) const;

    //! A positive integer into the reference's tag; the node is found when
    //! the model is resolved.
    bool Parse (std::istream& theStream, ParaBase_EntityRef& theRef) const;

    //! Three intervals.
    bool Parse (std::istream& theStream, Box& theValue) const;

    //! The schema id of the file: text strings are escaped from 12100.
    int  SchemaId() const { return mySchemaId; }
    void SetSchemaId (int theSchemaId) { mySchemaId = theSchemaId; }

    //! The stream position where the input ends, -1 when unknown.
    long long InputEnd() const { return myInputEnd; }
    void      SetInputEnd (long long theEnd) { myInputEnd = theEnd; }

    //! Whether the rest of the input can hold theCount values of the type
    //! letter (characters of a string when theLetter is 's'). A negative count
    //! never fits; counts up to a few thousand are not checked further. When
    //! the end of the input is unknown, up to 2^20 values are allowed.
    bool CanHold (std::istream& theStream, long long theCount, char theLetter) const;

    //! Marks the stream failed (after a count that cannot be right).
    static void Fail (std::istream& theStream);

    bool IsText() const { return myIsText; }

    //! A real that holds no finite number ("nan", "inf", a number beyond a
    //! double, or such bits) reads as 0 and is counted, the read going on:
    //! whether one was met since the last TakeNonFinite.
    bool HasNonFinite() const { return myNbNonFinite != 0; }
    //! Names the field being read for the first real counted since the last
    //! take that has no field yet.
    void NameNonFinite (const std::string& theField) const
    {
        if (myNonFiniteField.empty()) {
            myNonFiniteField = theField;
        }
    }
    //! How many reals held no finite number since the last call, the text of
    //! the first and the field named for it; the count starts again at 0.
    int TakeNonFinite (std::string& theText, std::string& theField) const;

protected:
    explicit DataParser (bool theIsText)
        : mySchemaId (-1), myInputEnd (-1), myIsText (theIsText), myNbNonFinite (0)
    {
    }

    //! Counts theValue, read as theText, unless it is finite; then it is 0.
    void CheckFinite (double& theValue, const char* theText) const;

    template <typename Str>
    bool ParseText (std::istream& theStream, Str& theString) const;

    //! The checks before the characters of a string are read: an empty buffer
    //! takes only a count of 0, a negative count or a stream not good fails.
    //! The buffer to read from, or null when the read ends here with
    //! theResult.
    static std::streambuf* BeginString (std::istream& theStream, int theCount, char* theBuffer, size_t theCapacity,
                                        bool& theResult);

private:
    int       mySchemaId;
    long long myInputEnd;
    bool      myIsText;
    mutable int         myNbNonFinite;    //!< reals that held no finite number, since the last take
    mutable std::string myFirstNonFinite; //!< the first of them, as read
    mutable std::string myNonFiniteField; //!< the field it was read for
};

} // namespace ParaBase
} // namespace internal
} // namespace velto

#endif
