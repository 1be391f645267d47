#ifndef _P21RM_ParserHelper_HeaderFile
#define _P21RM_ParserHelper_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <P21Schema_BaseEntity.hxx>

#include <boost/utility/string_view.hpp>

#include <cstdint>
#include <unordered_set>

namespace velto {
namespace internal {

// Declared here, defined in VeltoHash.hxx (which the users of KeywordSet
// include): the readers of drivers stay free of the kernel's headers.
template <typename T, typename Enable> struct VeltoHash;
template <typename T, typename Enable> struct VeltoEqual;

class P21RM_ParserContext;
class P21Schema_BaseSelect;
class P21Schema_CombinedEntity;

//! The schema-independent value readers that read drivers call for each
//! attribute. Each reads from the front of the compact parameter text of a
//! record and consumes the value and the one separator after it ("," between
//! values, ")" at the end of a list or typed value).
//!
//! Reading is lenient and silent: a number, Boolean or enumeration whose
//! text does not fit its kind leaves the target unchanged and is passed over
//! up to its separator (see SkipParameter), so the attributes after it are
//! still read from their own places. Every reader checks that the text is
//! not exhausted before it looks at it.
class VELTO_EXPORT P21RM_ParserHelper
{
public:
    typedef Base_String::StringType StringType;
    typedef std::unordered_set<StringType, VeltoHash<StringType, void>, VeltoEqual<StringType, void>,
                               Base_Allocator<StringType> > KeywordSet;

    //! Drops the characters from the front up to and including thePosition.
    static void ConsumeSource (boost::string_view& theText, const char* thePosition)
    {
        const size_t aCount = thePosition >= theText.data()
                            ? static_cast<size_t> (thePosition - theText.data()) + 1 : 1;
        theText.remove_prefix (aCount < theText.size() ? aCount : theText.size());
    }

    //! "$" (unset) or "*" (derived) at the front: drops it with its separator
    //! and returns true.
    static bool SkipIfEmpty (boost::string_view& theText);

    //! Whether a parameter ends at thePos: at a "," or ")" or the text's end.
    static bool IsParameterEnd (const char* thePos, const char* theEnd)
    {
        return thePos >= theEnd || *thePos == ',' || *thePos == ')';
    }

    //! The end of the parameter that goes on at theFirst: the first "," or
    //! ")" outside parentheses and strings, or theEnd. A value that is not of
    //! its attribute's kind is passed over up to there.
    static const char* SkipParameter (const char* theFirst, const char* theEnd);

    //! The number of elements of the list whose "(" is just before theFirst,
    //! as the list readers find them: up to the list's ")" or an empty
    //! element; never more than half the characters there.
    static size_t CountElements (const char* theFirst, const char* theEnd);

    //! Drops a parameter that does not fit its kind, with its separator,
    //! and notes that for the record read on this thread (TakeMisfit).
    static void SkipMalformed (boost::string_view& theText);

    //! Whether a parameter read on this thread since the last call did not
    //! fit its attribute's kind; clears it.
    static bool TakeMisfit();

    //! Whether theName is a type keyword: a letter, then letters, digits and
    //! "_"; or a user-defined one, "!" and such a keyword.
    static bool IsKeyword (const char* theName, size_t theLength);

    //! Reads a reference "#n"; the target becomes the entity registered
    //! under n, or null.
    static void ParseEntity (boost::string_view&        theText,
                             P21Schema_EntityPtr&       theTarget,
                             const P21RM_ParserContext& theContext);

    //! Reads a reference into a typed member: null when the entity is of
    //! another type.
    template <typename T>
    static void ParseEntity (boost::string_view&        theText,
                             boost::intrusive_ptr<T>&   theTarget,
                             const P21RM_ParserContext& theContext)
    {
        const char*         anAt = theText.data();
        P21Schema_EntityPtr anEntity;
        ParseEntity (theText, anEntity, theContext);
        theTarget.reset (dynamic_cast<T*> (anEntity.get()));
        if (anEntity && !theTarget) {
            NoteMismatch (*anEntity, anAt);
        }
    }

    //! Whether a reader on this thread found no text left for the value it
    //! reads (the record lacks parameters) since the last call; clears it.
    static bool TakeRunOut();

    //! Notes, for the record being read on this thread, a reference whose
    //! entity is not of the attribute's class; when that entity is of a type
    //! the schema does not know, the record keeps its text (see
    //! P21Base_Model::KeepParameters). An entity of a known type is damage
    //! noted as a malformed reference at theAt (Reference_OtherType).
    static void NoteMismatch (const P21Schema_BaseEntity& theEntity, const char* theAt = nullptr);

    //! Whether the record read on this thread since the last call named an
    //! entity of an unknown type where a typed attribute stands; clears it.
    static bool TakeUnknownReference();

    //! What is wrong with a reference read as unset.
    enum ReferenceDamage
    {
        Reference_NoNumber, //!< a "#" followed by no unsigned integer
        Reference_Zero,     //!< "#0": record numbers start at 1
        Reference_OtherType //!< a record of a type the attribute does not take
    };

    //! Where the first reference of the record read on this thread since
    //! the last call was malformed: a "#" followed by no unsigned integer
    //! ("#inf", "#1.E13", "#-0.", "#$"), "#0", or one to a record of a
    //! known type that cannot stand there, read as unset; null when none.
    //! theKind gets which, theTarget the record of the other type. Clears it.
    static const char* TakeMalformedReference (ReferenceDamage* theKind = nullptr, const P21Schema_BaseEntity** theTarget = nullptr);

    //! Of the parameters that begin at theFirst (as a record's compact
    //! parameter text does), the index of the one that holds thePosition,
    //! counted from 0.
    static size_t ParameterIndex (const char* theFirst, const char* theEnd, const char* thePosition);

    //! ".T." or ".F."; anything else leaves theValue and is passed over.
    static void ParseImpl (boost::string_view& theText, bool& theValue, const P21RM_ParserContext& theContext);

    //! A string: its text as the file writes it (doubled apostrophes and
    //! backslash directives kept), appended to theValue, which is then
    //! trimmed of white space at both ends.
    static void ParseImpl (boost::string_view& theText, StringType& theValue, const P21RM_ParserContext& theContext);

    //! A SELECT value: a reference, a typed value or an untyped value.
    static void ParseImpl (boost::string_view& theText, P21Schema_BaseSelect& theSelect, const P21RM_ParserContext& theContext);

    //! A real or an integer (see ParseReal and ParseInteger).
    static void ParseImpl (boost::string_view& theText, double& theValue, const P21RM_ParserContext&) { ParseReal (theText, theValue); }
    static void ParseImpl (boost::string_view& theText, int& theValue, const P21RM_ParserContext&) { ParseInteger (theText, theValue); }

    //! Appends the characters up to the first "(" to theName and consumes
    //! them with the "(".
    static void ParseName (boost::string_view& theText, StringType& theName);

    //! A typed value KEYWORD(value), or an untyped string or number, as a
    //! value entity.
    static void ParseValueEntity (boost::string_view&        theText,
                                  P21Schema_EntityPtr&       theTarget,
                                  const P21RM_ParserContext& theContext);

    //! Reads the parts of a complex instance ("A(1)B(#3)") into one combined
    //! object: parts whose keyword is in theBases fill the object itself,
    //! every other known part becomes an entity of the part list.
    static void ParseCombined (boost::string_view&        theText,
                               P21Schema_BaseEntity&      theEntity,
                               P21Schema_CombinedEntity&  theCombined,
                               const KeywordSet&          theBases,
                               const P21RM_ParserContext& theContext);

    //! A real: optional sign, digits with an optional fraction, or a fraction
    //! alone, optional exponent; also nan and inf. Too large a real reads as
    //! an infinity, too small a one as zero. Anything else, also a number
    //! followed by more than its separator ("#3", "1.5x"), leaves theValue
    //! and is passed over up to its separator.
    static void ParseReal (boost::string_view& theText, double& theValue);

    //! ParseReal that tells whether a real was read (when not, the
    //! parameter is passed over and theValue is unchanged).
    static bool ReadReal (boost::string_view& theText, double& theValue);

    //! A signed 32-bit integer; one out of range is consumed and ignored, and
    //! a parameter that is no integer ("2.5", "x") is passed over like a
    //! malformed real.
    static void ParseInteger (boost::string_view& theText, int& theValue);

    //! The closing apostrophe of the string opened at theOpen in a compact
    //! parameter text: a doubled apostrophe is one escaped apostrophe, and a
    //! single apostrophe ends the string when "," or ")" or the end of the
    //! text follows it. Null when the text holds no such end.
    static const char* FindStringClose (const char* theOpen, const char* theEnd);

    //! The ")" that closes a parenthesis opened just before theFirst (nested
    //! parentheses and strings skipped), or theEnd when there is none.
    static const char* FindClose (const char* theFirst, const char* theEnd);

    //! The position after the character at thePos, or after the whole
    //! string when one opens there; scans over unknown text use it so that
    //! the contents of strings are never taken for structure.
    static const char* StepOver (const char* thePos, const char* theEnd);
};

} // namespace internal
} // namespace velto

#endif
