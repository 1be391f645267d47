#include <Base_XmlMarkupCheck.hxx>

#include <istream>

namespace velto {
namespace internal {

namespace {

// One state per character seen of an opening or closing delimiter, so the
// text can arrive in pieces split anywhere.
enum Base_XmlMarkupCheckState
{
    Base_XMC_Text,
    Base_XMC_Lt,         // "<"
    Base_XMC_Bang,       // "<!"
    Base_XMC_BangDash,   // "<!-"
    Base_XMC_BangCData,  // "<![" up to "<![CDATA[" (matched count kept apart)
    Base_XMC_PI,         // inside "<?"
    Base_XMC_PIQuestion, // "?" inside a processing instruction
    Base_XMC_Comment,    // inside "<!--"
    Base_XMC_CommentDash1,
    Base_XMC_CommentDash2,
    Base_XMC_CData,      // inside "<![CDATA["
    Base_XMC_CDataBracket1,
    Base_XMC_CDataBracket2,
    Base_XMC_Decl,       // inside "<!" up to ">"
    Base_XMC_Tag,        // inside a start or end tag, outside quotes
    Base_XMC_TagQuote,   // inside a double-quoted attribute value
    Base_XMC_TagApos,    // inside a single-quoted attribute value
    Base_XMC_Refused,    // a NUL byte was seen; nothing brings the text back
    Base_XMC_TooMany     // a tag holds too many attributes; final too
};

const char Base_XmlMarkupCheck_CDataOpen[] = "[CDATA[";
const int  Base_XmlMarkupCheck_CDataOpenLength = 7;

} // namespace

Base_XmlMarkupCheck::Base_XmlMarkupCheck()
: myState (Base_XMC_Text),
  myCDataMatched (0),
  myAttributes (0)
{}

void Base_XmlMarkupCheck::Feed (const char* theData, size_t theSize)
{
    int    aState      = myState;
    int    aMatched    = myCDataMatched;
    size_t anAttributes = myAttributes;
    for (size_t i = 0; i < theSize && aState != Base_XMC_TooMany; ++i) {
        const char c = theData[i];
        if (c == '\0') {
            aState = Base_XMC_Refused;
            break;
        }
        switch (aState) {
        case Base_XMC_Text:
            if (c == '<') aState = Base_XMC_Lt;
            break;
        case Base_XMC_Lt:
            if (c == '?' || c == '!' || c == '<') {
                aState = c == '?' ? Base_XMC_PI : (c == '!' ? Base_XMC_Bang : Base_XMC_Lt);
            } else {
                aState       = c == '>' ? Base_XMC_Text : Base_XMC_Tag;
                anAttributes = 0;
            }
            break;
        case Base_XMC_Tag:
            // An attribute is counted at its "=": the kernel's parser takes
            // time quadratic in the attributes of one element.
            if (c == '>') {
                aState = Base_XMC_Text;
            } else if (c == '"') {
                aState = Base_XMC_TagQuote;
            } else if (c == '\'') {
                aState = Base_XMC_TagApos;
            } else if (c == '=' && ++anAttributes > THE_MAX_ATTRIBUTES) {
                aState = Base_XMC_TooMany;
            }
            break;
        case Base_XMC_TagQuote:
            if (c == '"') aState = Base_XMC_Tag;
            break;
        case Base_XMC_TagApos:
            if (c == '\'') aState = Base_XMC_Tag;
            break;
        case Base_XMC_Bang:
            if (c == '-') {
                aState = Base_XMC_BangDash;
            } else if (c == '[') {
                aState = Base_XMC_BangCData;
                aMatched = 1;
            } else {
                aState = c == '>' ? Base_XMC_Text : Base_XMC_Decl;
            }
            break;
        case Base_XMC_BangDash:
            aState = c == '-' ? Base_XMC_Comment : (c == '>' ? Base_XMC_Text : Base_XMC_Decl);
            break;
        case Base_XMC_BangCData:
            if (c == Base_XmlMarkupCheck_CDataOpen[aMatched]) {
                if (++aMatched == Base_XmlMarkupCheck_CDataOpenLength) {
                    aState = Base_XMC_CData;
                    aMatched = 0;
                }
            } else {
                aState = c == '>' ? Base_XMC_Text : Base_XMC_Decl;
                aMatched = 0;
            }
            break;
        case Base_XMC_PI:
            if (c == '?') aState = Base_XMC_PIQuestion;
            break;
        case Base_XMC_PIQuestion:
            aState = c == '>' ? Base_XMC_Text : (c == '?' ? Base_XMC_PIQuestion : Base_XMC_PI);
            break;
        case Base_XMC_Comment:
            if (c == '-') aState = Base_XMC_CommentDash1;
            break;
        case Base_XMC_CommentDash1:
            aState = c == '-' ? Base_XMC_CommentDash2 : Base_XMC_Comment;
            break;
        case Base_XMC_CommentDash2:
            aState = c == '>' ? Base_XMC_Text : (c == '-' ? Base_XMC_CommentDash2 : Base_XMC_Comment);
            break;
        case Base_XMC_CData:
            if (c == ']') aState = Base_XMC_CDataBracket1;
            break;
        case Base_XMC_CDataBracket1:
            aState = c == ']' ? Base_XMC_CDataBracket2 : Base_XMC_CData;
            break;
        case Base_XMC_CDataBracket2:
            aState = c == '>' ? Base_XMC_Text : (c == ']' ? Base_XMC_CDataBracket2 : Base_XMC_CData);
            break;
        case Base_XMC_Decl:
            if (c == '>') aState = Base_XMC_Text;
            break;
        }
    }
    myState        = aState;
    myCDataMatched = aMatched;
    myAttributes   = anAttributes;
}

bool Base_XmlMarkupCheck::IsClosed() const
{
    // A lone "<" or a tag cut short at the end is an ordinary syntax error
    // the parser reports.
    return myState == Base_XMC_Text || myState == Base_XMC_Lt || myState == Base_XMC_Tag
        || myState == Base_XMC_TagQuote || myState == Base_XMC_TagApos;
}

bool Base_XmlMarkupCheck::HasTooManyAttributes() const
{
    return myState == Base_XMC_TooMany;
}

bool Base_XmlMarkupCheck::IsClosed (const char* theData, size_t theSize)
{
    Base_XmlMarkupCheck aCheck;
    aCheck.Feed (theData, theSize);
    return aCheck.IsClosed();
}

bool Base_XmlMarkupCheck::IsClosed (std::istream& theStream)
{
    const std::istream::pos_type aStart = theStream.tellg();
    if (aStart == std::istream::pos_type (-1)) {
        return false;
    }
    Base_XmlMarkupCheck aCheck;
    char aBuffer[1 << 16];
    while (theStream) {
        theStream.read (aBuffer, sizeof (aBuffer));
        aCheck.Feed (aBuffer, static_cast<size_t> (theStream.gcount()));
    }
    theStream.clear();
    theStream.seekg (aStart);
    return !theStream.fail() && aCheck.IsClosed();
}

} // namespace internal
} // namespace velto
