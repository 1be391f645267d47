#ifndef _P21RM_RecordScanner_HeaderFile
#define _P21RM_RecordScanner_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>

namespace velto {
namespace internal {

//! Lexical scanner of the DATA section of an exchange file, working on the
//! raw bytes of one range (a chunk, or the whole data section for cutting).
//!
//! A record is "#" number "=" keyword "(" parameters ")" ";", with white space
//! and comments allowed between tokens. The scanner copies the parameters in
//! compact form: without the outer parentheses, without white space and
//! comments outside strings, with strings kept between their apostrophes
//! (line breaks and tabs inside them dropped).
//!
//! A string ends at an apostrophe followed by white space (or comments)
//! and "," or ")";
//! a doubled apostrophe inside a string is one escaped apostrophe, and a
//! single apostrophe followed by anything else stays part of the text (files
//! written with unescaped apostrophes in names still read). An apostrophe
//! with no string end after it in the range is an ordinary character.
//!
//! An instance name "#n =" outside strings and comments can only begin a
//! record: where one stands inside a keyword or a parameter list, the record
//! being read has lost its end (a writer that nested a record in another, or
//! dropped a ";"), and the scanner stops there so that the next record is
//! read from that name.
//!
//! A string whose end lies past a record boundary, a ")" and ";" and then
//! a line break and an instance name "#n =" (white space between them),
//! may have lost its closing apostrophe: read as the file stands, it would
//! swallow the records after it. Names may quote whole records, though,
//! and a whole string holds its apostrophes doubled; so it has lost it
//! only when its text from the first such boundary up to its end holds an
//! odd number of apostrophes: one of them opens a string of a record it
//! has run into, whose closing apostrophe is the one it would end at. The
//! record then ends at that boundary, and the records after it are read.
//! A comment that never closes is damage too; the records after it are
//! read.
//!
//! Every search that can fail (string end, comment end) remembers its answer,
//! so scanning a range costs time linear in its size whatever the input.
class VELTO_EXPORT P21RM_RecordScanner
{
public:
    enum Result
    {
        Result_Record,    //!< a well-formed record was read
        Result_Malformed, //!< a record was read but its parameters are broken
                          //!< (unbalanced parentheses)
        Result_Failed,    //!< the text at the cursor is not a record; cursor unchanged
        Result_Nested,    //!< an instance name "#n =" stands before the record's end;
                          //!< the cursor is moved to it (see InnerNumber())
        Result_Unclosed,  //!< a string or a comment never closes, or a string runs over
                          //!< a record boundary (see UnclosedBegin()); the cursor is moved past
                          //!< the record that holds it, or for a comment between records
                          //!< to the next instance name (the range end when none follows)
        Result_End        //!< only white space and comments remain
    };

    P21RM_RecordScanner (const char* theFirst, const char* theLast);

    //! Reads the record at the cursor. On Result_Record and Result_Malformed
    //! the parameter text is written from theOut on (theOut is advanced past
    //! it; the caller provides room for at least the rest of the range) and
    //! the cursor moves past the record and the white space after it.
    //! theNumber is the instance number when it was read, else 0; theKeyword
    //! and theKeywordLength point into the range.
    Result Next (uint64_t&    theNumber,
                 const char*& theKeyword,
                 size_t&      theKeywordLength,
                 char*&       theOut);

    //! After Result_Nested: the number n of the instance name "#n =" found
    //! inside the record, and whether the record's parameter list had closed
    //! before it (only its ";" is missing).
    uint64_t InnerNumber() const { return myInnerNumber; }
    bool IsInnerAfterList() const { return myIsInnerAfterList; }

    //! After Result_Unclosed: the apostrophe or the "/*" that opens the
    //! string or the comment, and whether it is a comment.
    const char* UnclosedBegin() const { return myUnclosed; }
    bool IsUnclosedComment() const { return myIsUnclosedComment; }

    //! The first record boundary inside the string opened at theOpen, the
    //! ";" of a ")" ";" followed by a line break and an instance name "#n ="
    //! (white space between them), or by the range end, when the text from
    //! it up to the string's end holds an odd number of apostrophes: the
    //! string has lost its closing apostrophe then. Null when it has not, or
    //! when the string has no end at all. theClose: the string's end
    //! (FindStringClose).
    const char* FindRunOver (const char* theOpen, const char*& theClose);

    //! Position just past the first instance name "#n =" at or after
    //! thePos, with theName at its "#" and theNumber its number; null when
    //! none follows.
    const char* FindInstanceName (const char* thePos, const char*& theName, uint64_t& theNumber);

    //! Moves the cursor just past the next record end (a ")" followed by
    //! white space and ";", outside strings and comments). False when the
    //! range has none; the cursor is then unchanged.
    bool SkipToRecordEnd();

    //! Returns the position just past the first record end at or after
    //! thePos (which must not lie inside a string or a comment), or null.
    const char* FindRecordEnd (const char* thePos);

    const char* Cursor() const { return myCursor; }
    void SetCursor (const char* thePos) { myCursor = thePos; }
    const char* Last() const { return myLast; }

    //! Reads the decimal digits at thePos and moves thePos past all of them.
    //! False (theNumber 0) when there is no digit or the number does not fit
    //! in 64 bits: no instance can have it.
    static bool ReadNumber (const char*& thePos, const char* theLast, uint64_t& theNumber);

    //! Closing apostrophe of the string opened at theOpen, or null when the
    //! range holds no string end for it.
    const char* FindStringClose (const char* theOpen);

    //! The first apostrophe at or after thePos (which must not lie in a run
    //! of apostrophes) that ends a string whatever string it is in, or null:
    //! the closing apostrophe of a string opened before thePos that does not
    //! close before it.
    const char* FindStringEnd (const char* thePos) { return NextStringEnd (thePos); }

    //! Position of the first "*/" at or after thePos, or null.
    const char* FindCommentEnd (const char* thePos);

    //! Position just past the comment that opens at thePos; null when no
    //! comment opens there or it never closes.
    const char* PastComment (const char* thePos);

    //! Skips white space and comments.
    const char* Skip (const char* thePos);

    //! Position just past a boundary between two data sections at thePos:
    //! "ENDSEC;" then "DATA;" or "DATA(...);", with white space and comments
    //! between the tokens. Null when there is none at thePos.
    const char* PastSectionBoundary (const char* thePos);

    //! Position just past the instance name "#n =" at thePos, with white
    //! space and comments between its tokens; null (theNumber 0) when none
    //! stands there.
    const char* PastInstanceName (const char* thePos, uint64_t& theNumber);

private:

    //! Last apostrophe of the first run of apostrophes at or after thePos that
    //! ends a string when entered from its start; null when none.
    const char* NextStringEnd (const char* thePos);

    bool IsStringEnd (const char* theQuote);

    bool IsRecordBoundary (const char* theSemicolon);

    //! Whether "/*" stands at thePos.
    bool IsCommentOpen (const char* thePos) const { return thePos[0] == '/' && thePos + 1 < myLast && thePos[1] == '*'; }

private:
    const char* myFirst;
    const char* myLast;
    const char* myCursor;

    // Answer of the last string-end search: the first terminating run at or
    // after myStringFrom ends at myStringEnd (null: there is none).
    const char* myStringFrom;
    const char* myStringEnd;

    // Answer of the last comment-end search, in the same way.
    const char* myCommentFrom;
    const char* myCommentEnd;

    // What the last Result_Nested found.
    uint64_t myInnerNumber;
    bool     myIsInnerAfterList;

    // What the last Result_Unclosed found.
    const char* myUnclosed;
    bool        myIsUnclosedComment;
};

} // namespace internal
} // namespace velto

#endif
