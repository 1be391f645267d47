#ifndef _IGESRM_ParserHelper_HeaderFile
#define _IGESRM_ParserHelper_HeaderFile

#include <IGESRM_Count.hxx>
#include <IGESRM_ParserContext.hxx>
#include <IGESSchema_BaseEntity.hxx>

#include <boost/utility/string_view.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace velto {
namespace internal {

class IGESBase_Model;
class IGESSchema_GenericData;

//! The value grammar of IGES free-format parameters and the readers that
//! every entity reader shares: Directory Entry fields, Global section and
//! property pointers.
//!
//! A cursor is a view over the parameter text of one entity (or of the
//! Global section) that the operations consume from the front. Every
//! operation reads one parameter and leaves the cursor on the first
//! character of the next one that is not white space, or exhausted (empty)
//! after the record delimiter or at the end of the text. An empty or
//! unreadable parameter leaves its target as it was. Numbers out of their
//! target's range are unreadable. Nothing is reported and nothing throws
//! but allocation.
//!
//! Parameters are separated by "," and records end with ";": the parser
//! translates the text of files that declare other delimiters first.
class VELTO_EXPORT IGESRM_ParserHelper
{
public:
    typedef boost::string_view      View;
    typedef Base_String::StringType StringType;

    // ---- the value grammar ----

    //! True when the cursor is exhausted or stands on "," or ";".
    static bool EmptyValue (const View& theCursor);

    //! Moves the cursor to thePosition (clamped to its end); with theSkip,
    //! then past the rest of the parameter and its delimiter.
    static void ConsumeSource (View& theCursor, const char* thePosition, bool theSkip);

    //! A real: optional sign, digits with an optional point and E exponent;
    //! an upper-case D exponent multiplies by a power of ten. One that is no
    //! finite number leaves theValue as it was (see TakeUnreadReals).
    static void Parse (View& theCursor, double& theValue);

    //! How many real parameters this thread met since the last call that
    //! hold no finite number ("nan", "inf", beyond a double or no number at
    //! all): Parse leaves them unset. The count starts again at 0.
    static size_t TakeUnreadReals();

    //! A signed 32-bit integer.
    static void Parse (View& theCursor, int32_t& theValue);

    //! A count: digits only, unsigned 64-bit.
    static void Parse (View& theCursor, uint64_t& theValue);

    //! A Hollerith string: the count, one character, then that many
    //! characters (cut at the end of the text).
    static void Parse (View& theCursor, StringType& theValue);

    //! The entity type number that opens the Parameter Data: unsigned 16-bit.
    static void ParseTypeNumber (View& theCursor, uint16_t& theValue);

    //! theCount reals appended; an unreadable one repeats the one before.
    //! Throws std::runtime_error, keeping what was appended, when the
    //! parameters end first.
    static void Parse (size_t theCount, View& theCursor, IGESSchema_Vector<double>& theList);

    //! theCount triples appended, read x, y, z; throws like the reals when
    //! the parameters end first, without the incomplete triple.
    static void Parse (size_t theCount, View& theCursor, IGESSchema_Vector<std::array<double, 3> >& theList);

    //! Reals into each element in order.
    template <size_t N>
    static void Parse (View& theCursor, std::array<double, N>& theValue)
    {
        for (double& aValue : theValue) {
            Parse (theCursor, aValue);
        }
    }

    //! Reals into each row in order.
    template <size_t N, size_t M>
    static void Parse (View& theCursor, std::array<std::array<double, M>, N>& theValue)
    {
        for (std::array<double, M>& aRow : theValue) {
            Parse (theCursor, aRow);
        }
    }

    // ---- the kinds of value of the entity readers ----

    //! A count that is 0 before the read.
    static IGESRM_Count ReadCount (View& theCursor);

    //! theCount bounded by what the rest of the text can hold when every
    //! element takes thePerElement parameters (each at least one character):
    //! a complete record is never cut, and a count far beyond the text
    //! reserves nothing and loops no further than the text goes. Negative
    //! counts give 0.
    static IGESRM_Count Cap (IGESRM_Count theCount, const View& theCursor, IGESRM_Count thePerElement);

    //! A pointer: a count resolved to the entity of that Directory Entry
    //! when it is of class T; none otherwise. theName names what it points
    //! to (a field of the entity) for the report of a malformed one.
    template <typename T>
    static boost::intrusive_ptr<T> ReadPointer (View& theCursor, const IGESRM_ParserContext& theContext, const char* theName = nullptr)
    {
        IGESSchema_EntityPtr anEntity = ReadAnyPointer (theCursor, theContext, theName);
        if (std::is_same<T, IGESSchema_BaseEntity>::value) {
            return boost::intrusive_ptr<T> (static_cast<T*> (anEntity.get()));
        }
        return boost::intrusive_ptr<T> (dynamic_cast<T*> (anEntity.get()));
    }

    //! A pointer to an entity of any class: a sequence number, "+" allowed,
    //! and 0 or an empty parameter for none. A parameter of another form
    //! ("inf", "-5") or a number that names no Directory Entry of the file
    //! (an even one, one past the last entry) is malformed: read as none,
    //! and noted for the entity (TakeMalformedPointers).
    static IGESSchema_EntityPtr ReadAnyPointer (View& theCursor, const IGESRM_ParserContext& theContext, const char* theName = nullptr);

    //! Passes over a pointer the reader does not use (an associativity's):
    //! a malformed one is noted as costing nothing.
    static void SkipPointer (View& theCursor, const IGESRM_ParserContext& theContext);

    //! The malformed pointers one entity's reader met on this thread.
    struct MalformedPointers
    {
        size_t      Count  = 0;       //!< all of them
        size_t      Losses = 0;       //!< those whose target the model would hold
        const char* At     = nullptr; //!< the first loss (else the first one) in the parameter text; null for a directory field
        std::string Token;            //!< its text
        const char* Name   = nullptr; //!< what it points to, or the directory field
        bool        IsNoEntry = false; //!< a number that names no Directory Entry
        size_t      Parameter = 0;     //!< the index of the parameter that holds At (see ParameterIndex), set by the parser
    };

    //! What this thread met since the last call; starts again empty.
    static MalformedPointers TakeMalformedPointers();

    //! The index (from 1, the type number being 0) of the parameter of
    //! theText, an entity's whole parameter text, that holds theAt.
    static size_t ParameterIndex (const View& theText, const char* theAt);

    //! theValue plus theOffset, kept in the 32-bit range.
    static int32_t Offset (int32_t theValue, int32_t theOffset);

    // ---- the entity reader frame ----

    //! Fills the Directory Entry fields and drops the type number; false
    //! when nothing follows it.
    static bool BeginEntity (const char*                  theDirectoryEntry,
                             View&                        theCursor,
                             IGESSchema_EntityPtr&        theEntity,
                             const IGESRM_ParserContext&  theContext);

    //! Fills level, transformation, status, colour and label of theEntity
    //! from its two Directory Entry records: 160 columns, the second record
    //! from column 81.
    static void ParseDirectoryEntry (const char*                 theDirectoryEntry,
                                     IGESSchema_EntityPtr&       theEntity,
                                     const IGESRM_ParserContext& theContext);

    //! The trailing associativity and property pointer groups: generic data
    //! properties go to theProperties, a name property (form 15) to theName.
    static void ParseProperties (View&                                               theCursor,
                                 boost::intrusive_ptr<IGESSchema_GenericData>&       theName,
                                 IGESSchema_Vector<boost::intrusive_ptr<IGESSchema_GenericData> >& theProperties,
                                 const IGESRM_ParserContext&                         theContext);

    // ---- the Global section ----

    //! Reads the Global parameters the kit uses into theModel: the sending
    //! system flag (5), the unit factor (14 and 15) and the resolution (19).
    //! A string among the first 15 whose count does not end at a delimiter
    //! is read up to the next delimiter, with a WARNING that says the unit
    //! taken; an ERROR says it when the parameters still cannot be read.
    static void ParseHeaderParameters (View& theCursor, const std::shared_ptr<IGESBase_Model>& theModel);

    //! The millimetres of one file unit: the unit flag's; for flag 3, an
    //! absent flag (0) and a flag IGES does not define (with a warning) the
    //! unit name's, the inch when there is no name, 1.0 with a warning for a
    //! name IGES does not define.
    static double UnitFactor (int32_t theUnitFlag, const StringType& theUnitName);

    //! The delimiters that the first two Global parameters declare; false
    //! when they are the default "," and ";" (or not usable, which is
    //! logged, and read as the default).
    static bool ReadDelimiters (View theGlobal, char& theParameter, char& theRecord);

    //! Translates text written with the delimiters theParameter and
    //! theRecord into "," and ";", leaving Hollerith strings as they are.
    static void NormalizeDelimiters (StringType& theText, char theParameter, char theRecord);

    // ---- fixed-column number fields ----

    //! The number of a field of theWidth columns: leading white space, an
    //! optional sign when theSigned, digits; false when there is none or it
    //! lies outside [theMin, theMax].
    static bool ReadField (const char* theField, size_t theWidth, bool theSigned,
                           int64_t theMin, int64_t theMax, int64_t& theValue);
};

} // namespace internal
} // namespace velto

#endif
