#ifndef _VRMLRM_Grammar_HeaderFile
#define _VRMLRM_Grammar_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>

#include <boost/utility/string_view.hpp>

#include <vector>

namespace velto {
namespace internal {

//! The recognizers of VRML text, shared by the VRML 2.0 and VRML 1.0 readers.
//!
//! There is no tokenizer: each recognizer looks at the front of the text
//! between a cursor and the end, and on a match moves the cursor past what it
//! took; a recognizer that does not match leaves the cursor where it was.
//! Nothing here recurses into nested brackets (blocks are walked with a
//! depth count), so hostile nesting costs time linear in its size and no
//! stack. The recognizers keep no state, so any number of threads may use
//! them at once.
//!
//! Bytes are taken one by one, nothing is decoded: bytes above 127 are never
//! white space, letters, digits or printable, so the bytes of UTF-8
//! characters stay inside the names and texts they belong to.
class VELTO_EXPORT VRMLRM_Grammar
{
public:
    typedef const char*                Cursor;
    typedef Base_String::StringType    StringType;
    typedef std::vector<StringType>    StringList;

    // Character classes.
    static bool IsSpace (char theChar);
    static bool IsBlank (char theChar);
    static bool IsDigit (char theChar);
    static bool IsAlpha (char theChar);
    static bool IsAlnum (char theChar);
    static bool IsPrint (char theChar);
    static bool IsSeparatorChar (char theChar);

    //! A line end (CR LF, CR or LF) or the end of the text (consumes nothing).
    static bool LineEnd (Cursor& theP, Cursor theEnd);
    //! A line end only: CR LF, CR or LF.
    static bool LineBreak (Cursor& theP, Cursor theEnd);
    //! "#" and the rest of its line, without the line end.
    static bool CommentText (Cursor& theP, Cursor theEnd);
    //! A comment with its line end (or the end of the text).
    static bool CommentLine (Cursor& theP, Cursor theEnd);
    //! Digits, points, commas and minus signs with white space between them.
    static bool NumberRun (Cursor& theP, Cursor theEnd);
    //! One gap: comments, then one or more separators each followed by comments.
    static bool Gap (Cursor& theP, Cursor theEnd);
    //! As many gaps as follow.
    static void SkipGaps (Cursor& theP, Cursor theEnd);
    //! Every value nothing read: numbers, strings, blocks, comment lines,
    //! ROUTEs and the separators between them. Always matches.
    //! theFirstBody, when given, is set to the first "{" block passed over
    //! (left as it is when there is none).
    static void ValueSkipper (Cursor& theP, Cursor theEnd, Cursor* theFirstBody = nullptr);
    //! A "{"/"}" or "["/"]" block; only its two delimiters are counted,
    //! outside strings and comments.
    static bool BalancedBlock (Cursor& theP, Cursor theEnd, char theOpen, char theClose);
    //! A block in which a nested block must follow at least one other
    //! character (a string counts as one); gives the whole block's text.
    //! Delimiters are counted outside strings and comments.
    static bool RawBlock (Cursor& theP, Cursor theEnd, char theOpen, char theClose);
    //! A double-quoted string that closes, or a comment: the text no
    //! bracket inside of counts.
    static bool PastTextOrComment (Cursor& theP, Cursor theEnd);
    //! Text between two quotes theQuote; theText gets the inside. Inside
    //! double quotes, a backslash before a quote or a backslash escapes it.
    static bool QuotedText (Cursor& theP, Cursor theEnd, char theQuote, StringType* theText);
    //! A character of a node's name (DEF, USE, ROUTE): anything but
    //! whitespace, a comma, a brace, a bracket, "#" or a quote, which end one.
    static bool IsNameChar (char theChar);
    //! A node's name: one or more IsNameChar.
    static bool NodeName (Cursor& theP, Cursor theEnd, StringType* theText);
    //! A letter or "_", then letters, digits, "_" and "-".
    static bool NameToken (Cursor& theP, Cursor theEnd, StringType* theText);

    // Numbers, without gaps.
    static bool IntNumber (Cursor& theP, Cursor theEnd, int& theValue);
    //! IntNumber, but a value past the 32-bit range is read whole and
    //! kept as the nearest one in it: an index list (coordIndex) goes on
    //! past it, and the index, which names no value, is told where used.
    static bool SaturatedIntNumber (Cursor& theP, Cursor theEnd, int& theValue);
    static bool FloatNumber (Cursor& theP, Cursor theEnd, float& theValue);
    static bool DoubleNumber (Cursor& theP, Cursor theEnd, double& theValue);

    //! The head of a node, a USE, a PROTO or a node-valued field, as pieces
    //! of text (whitespace pieces included); passes over any values before it.
    //! theSecond, when given, is set to where a second word after a field
    //! name starts (the word, clause or value that follows it), or to null.
    static void NodeHeader (Cursor& theP, Cursor theEnd, StringList& thePieces, Cursor* theSecond = nullptr);
    //! Splits a text at white space into words.
    static void WordSplitter (const StringType& theText, StringList& theWords);

    //! The interface list of a PROTO: three texts per declaration (kind,
    //! name, default value text). Runs with gaps.
    static bool ProtoInterface (Cursor& theP, Cursor theEnd, StringList& theTriples);
    //! The body of a PROTO: the text between its outer braces.
    static bool ProtoBody (Cursor& theP, Cursor theEnd, StringType& theText);
    //! Cuts a PROTO body at its IS references: text, name, text, name, ...,
    //! text. The IS of a PROTO declared inside the body are its own: that
    //! declaration stays whole in the text.
    static void ProtoBodySplitter (const StringType& theBody, StringList& thePieces);
    //! The body of a PROTO instance: pairs of (declared name, value text).
    //! The pairs read before a failure stay in the list; theValueStarts,
    //! when given, gets where each value's text starts.
    static bool ProtoInstance (Cursor&              theP,
                               Cursor               theEnd,
                               const StringList&    theNames,
                               StringList&          thePairs,
                               std::vector<Cursor>* theValueStarts = nullptr);

    //! A VRML 1.0 bit mask: one name, "A | B" or "( A | B )". No gaps.
    static bool BitMaskList (Cursor& theP, Cursor theEnd, StringList& theNames);
    //! Passes over what stands before the first number of a multiple-value
    //! field and counts the opening braces and brackets among it. With gaps.
    static int BracketCounter (Cursor& theP, Cursor theEnd);
};

} // namespace internal
} // namespace velto

#endif
