/*
 * Scans XML text byte by byte with a small state machine and stops at what the kernel's parser
 * could not survive. Feed moves between text, tags and skipped constructs, counts open elements,
 * and sends numeric references to StepReference. The state lives in members, so a text may be
 * split between calls at any byte. A false from Feed is final: IsWithin stops reading there, and
 * otherwise asks IsComplete once the text has ended.
 */
#include <Base_XmlNestingCheck.hxx>

#include <algorithm>
#include <istream>

namespace velto {
namespace internal {

namespace {

enum Base_XmlNestingCheckState
{
    Base_XNC_Text,
    Base_XNC_Lt,          // "<"
    Base_XNC_Bang,        // "<!": a comment, CDATA or a declaration follows
    Base_XNC_OpenTag,     // inside a start tag
    Base_XNC_Quoted,      // inside a quoted value of a tag or declaration
    Base_XNC_CloseTag,    // inside "</...>"
    Base_XNC_Instruction, // inside "<?...?>"
    Base_XNC_Comment,     // inside "<!--...-->"
    Base_XNC_CData,       // inside "<![CDATA[...]]>"
    Base_XNC_Declaration  // inside "<!...>"
};

} // namespace

Base_XmlNestingCheck::Base_XmlNestingCheck (int theLimit, bool theIsCheckingReferences)
: myLimit (theLimit),
  myDepth (0),
  myState (Base_XNC_Text),
  myMatched (0),
  myBrackets (0),
  myQuote (0),
  myLast (0),
  myHasElement (false),
  myReference (0),
  myReferenceValue (0),
  myHasBadReference (false),
  myIsCheckingReferences (theIsCheckingReferences)
{}

// Returns true while the reference can still be good and also when a ";" ends it well; false
// refuses the text. For "&#x41;" the value goes 0, 4, then 4 * 16 + 1 = 65.
bool Base_XmlNestingCheck::StepReference (char theChar)
{
    // After "&#": decimal digits or "x" and hexadecimal digits, then ";".
    // The kernel's parser crashes on any other form and on any value
    // outside 1..255.
    const bool isFirst = myReference == 2;
    if (isFirst && theChar == 'x') {
        myReference = 3;
        return true;
    }
    const bool isHex   = myReference == 3 || myReference == 4;
    int        aDigit  = -1;
    if (theChar >= '0' && theChar <= '9') {
        aDigit = theChar - '0';
    } else if (isHex && theChar >= 'a' && theChar <= 'f') {
        aDigit = theChar - 'a' + 10;
    } else if (isHex && theChar >= 'A' && theChar <= 'F') {
        aDigit = theChar - 'A' + 10;
    }
    if (aDigit >= 0) {
        // The cap keeps a long run of digits from overflowing int: the largest step is 1048576 *
        // 16 + 15. A capped value stays above 255 and is refused at the ";".
        myReferenceValue = std::min (myReferenceValue * (isHex ? 16 : 10) + aDigit, 1 << 20);
        myReference      = isHex ? 4 : 5;
        return true;
    }
    const bool hasDigits = myReference == 4 || myReference == 5;
    myReference          = 0;
    return theChar == ';' && hasDigits && myReferenceValue >= 1 && myReferenceValue <= 255;
}

bool Base_XmlNestingCheck::Feed (const char* theData, size_t theSize)
{
    static const char THE_CDATA[] = "[CDATA[";
    for (size_t i = 0; i < theSize; ++i) {
        const char c = theData[i];
        if (myReference >= 2) {
            if (!StepReference (c)) {
                myHasBadReference = true;
                return false;
            }
            continue;
        }
        if (myReference == 1) {
            // A named reference such as "&amp;" is not examined. The character after the "&" still
            // goes through the code below, so in "&<" the "<" opens a tag and in "&&#65;" the
            // second "&" starts anew.
            myReference      = c == '#' ? 2 : 0;
            myReferenceValue = 0;
            if (myReference == 2) {
                continue;
            }
        }
        // Elsewhere, in a comment or CDATA section say, "&#" is plain text.
        if (c == '&' && myIsCheckingReferences && (myState == Base_XNC_Text || myState == Base_XNC_Quoted)) {
            myReference = 1;
            continue;
        }
        switch (myState) {
        case Base_XNC_Text:
            if (c == '<') {
                myState = Base_XNC_Lt;
            }
            break;
        case Base_XNC_Lt:
            if (c == '/') {
                myState = Base_XNC_CloseTag;
            } else if (c == '?') {
                myState   = Base_XNC_Instruction;
                myMatched = 0;
            } else if (c == '!') {
                myState   = Base_XNC_Bang;
                myMatched = 0;
            } else {
                myState = Base_XNC_OpenTag;
                myLast  = c;
            }
            break;
        case Base_XNC_Bang:
            // "--" opens a comment, "[CDATA[" a CDATA section; anything
            // else is a declaration.
            if (myMatched == 0 && c == '-') {
                // -1 marks one "-" seen; values from 0 to 6 count the matched part of "[CDATA[".
                myMatched = -1;
            } else if (myMatched == -1) {
                myState   = c == '-' ? Base_XNC_Comment : Base_XNC_Declaration;
                myMatched = 0;
            } else if (myMatched >= 0 && myMatched < 7 && c == THE_CDATA[myMatched]) {
                if (++myMatched == 7) {
                    myState   = Base_XNC_CData;
                    myMatched = 0;
                }
            } else {
                // A declaration after the first element: the parser may
                // never return on it (a document type after the root, say).
                if (myHasElement) {
                    return false;
                }
                myState    = Base_XNC_Declaration;
                myBrackets = c == '[' ? 1 : 0;
                myLast     = c;
                if (c == '>') {
                    myState = Base_XNC_Text;
                }
            }
            break;
        case Base_XNC_OpenTag:
            if (c == '"' || c == '\'') {
                myQuote = c;
                myState = Base_XNC_Quoted;
            } else if (c == '>') {
                myState      = Base_XNC_Text;
                myHasElement = true;
                // A self-closed element adds no level: in "<a/>" the last character before ">" is
                // "/", while in "<a b="/">" it is the closing quote. With a limit of 2, "<a><b>"
                // passes and a further "<c>" is refused.
                if (myLast != '/' && ++myDepth > myLimit) {
                    return false;
                }
            }
            myLast = c;
            break;
        case Base_XNC_Quoted:
            if (c == myQuote) {
                myState = Base_XNC_OpenTag;
                myLast  = c;
            }
            break;
        case Base_XNC_CloseTag:
            if (c == '>') {
                myState = Base_XNC_Text;
                // A stray end tag must not take the depth below zero, or later elements would gain
                // levels beyond the limit.
                if (myDepth > 0) {
                    --myDepth;
                }
            }
            break;
        case Base_XNC_Instruction:
            // Tested before myMatched is updated, so it tells about the previous character. The
            // count starts at 0 after "<?", so "<?>" does not close itself.
            if (c == '>' && myMatched > 0) {
                myState = Base_XNC_Text;
            }
            myMatched = c == '?' ? 1 : 0;
            break;
        case Base_XNC_Comment:
            if (c == '>' && myMatched >= 2) {
                myState = Base_XNC_Text;
            }
            myMatched = c == '-' ? myMatched + 1 : 0;
            break;
        case Base_XNC_CData:
            if (c == '>' && myMatched >= 2) {
                myState = Base_XNC_Text;
            }
            myMatched = c == ']' ? myMatched + 1 : 0;
            break;
        case Base_XNC_Declaration:
            // Read as the kernel's parser reads it: quotes mean nothing, and
            // once a "[" was seen only "]>" ends the declaration.
            if (c == '[') {
                myBrackets = 1;
            } else if (c == '>' && (myBrackets == 0 || myLast == ']')) {
                // In "<!DOCTYPE a [<!ENTITY b 'c'>]>" the inner ">" follows a quote and is passed
                // over; the last one follows "]" and ends the declaration.
                myState = Base_XNC_Text;
            }
            myLast = c;
            break;
        }
    }
    return true;
}

bool Base_XmlNestingCheck::IsInDeclaration() const
{
    // Comments, CDATA sections and instructions count too: read with the
    // quotes of attribute values minded, one may still be open where a
    // reading that ignores quotes saw it closed.
    return myState == Base_XNC_Declaration || myState == Base_XNC_Comment || myState == Base_XNC_CData
        || myState == Base_XNC_Instruction;
}

bool Base_XmlNestingCheck::IsComplete() const
{
    // A text ending after a bare "&" passes, since myReference is 1 then; one ending after "&#"
    // does not. Elements still open do not matter here.
    return myHasElement && !IsInDeclaration() && myReference < 2;
}

bool Base_XmlNestingCheck::IsWithin (std::istream& theStream, int theLimit, bool theIsCheckingReferences)
{
    const std::istream::pos_type aStart = theStream.tellg();
    if (aStart == std::istream::pos_type (-1)) {
        return false;
    }
    Base_XmlNestingCheck aCheck (theLimit, theIsCheckingReferences);
    char             aBuffer[1 << 16];
    bool             isWithin = true;
    while (isWithin && theStream) {
        // The last read comes up short and fails the stream; its bytes are still fed, and the loop
        // then ends.
        theStream.read (aBuffer, sizeof (aBuffer));
        isWithin = aCheck.Feed (aBuffer, static_cast<size_t> (theStream.gcount()));
    }
    // A stream in the failed state does not seek, so its flags are cleared first.
    theStream.clear();
    theStream.seekg (aStart);
    return isWithin && aCheck.IsComplete() && !theStream.fail();
}

} // namespace internal
} // namespace velto
