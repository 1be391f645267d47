/*
 * Scans XML markup byte by byte and words the first structural fault it meets, with its line and
 * byte. A small reader counts positions while Locate walks from one "<" to the next, skips
 * comments, sections and declarations, and checks each tag up to its ">". Start tags go on a stack
 * and each end tag must match the top entry. The place of a tag is taken before its name is read,
 * because the reader only knows the byte it read last.
 */
#include <ModelData_XmlFaultLocator.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace {

//! The bytes of a stream with the line and byte of each.
class ModelData_XmlFaultLocator_Reader
{
public:
    explicit ModelData_XmlFaultLocator_Reader (std::istream& theStream) : myBuffer (theStream.rdbuf()) {}

    //! The next byte, or EOF.
    int Next()
    {
        if (myBuffer == nullptr) {
            return std::char_traits<char>::eof();
        }
        // Reading from the buffer directly leaves the state flags of the stream out of play, so
        // flags set by an earlier reader do not stop this one.
        const int c = myBuffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            return c;
        }
        myByte = myNext++;
        // The line goes up with the byte after a line feed, so the line feed itself still counts
        // to the line it ends.
        if (myIsNewLine) {
            ++myLine;
        }
        myIsNewLine = c == '\n';
        return c;
    }

    //! Reads up to and including theEnd; false at the end of the data.
    bool SkipPast (const char* theEnd)
    {
        const std::string anEnd (theEnd);
        std::string aTail;
        for (int c = Next(); c != std::char_traits<char>::eof(); c = Next()) {
            aTail.push_back (static_cast<char> (c));
            // The tail slides along as a window no longer than theEnd, so overlapping beginnings
            // are caught: in "--->" the last three bytes still match "-->".
            if (aTail.size() > anEnd.size()) {
                aTail.erase (0, 1);
            }
            if (aTail == anEnd) {
                return true;
            }
        }
        return false;
    }

    //! "line 3, byte 57" of the byte read last.
    std::string Place() const { return Place (myLine, myByte); }

    static std::string Place (size_t theLine, size_t theByte)
    {
        return "line " + std::to_string (theLine) + ", byte " + std::to_string (theByte);
    }

    size_t Line() const { return myLine; }
    size_t Byte() const { return myByte; }

private:
    std::streambuf* myBuffer;
    size_t          myLine      = 1;
    size_t          myByte      = 0;
    size_t          myNext      = 0;
    bool            myIsNewLine = false;
};

// An element whose end tag has not come yet, with the place of its "<" for the message.
struct ModelData_XmlFaultLocator_Open
{
    std::string myName;
    size_t      myLine;
    size_t      myByte;
};

bool ModelData_XmlFaultLocator_IsSpace (int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

//! A name as quoted in a reason: at most 64 bytes of it.
std::string ModelData_XmlFaultLocator_Quoted (const std::string& theName)
{
    return theName.size() > 64 ? theName.substr (0, 64) + "..." : theName;
}

} // namespace

std::string ModelData_XmlFaultLocator::Locate (std::istream& theStream)
{
    typedef ModelData_XmlFaultLocator_Reader Reader;
    const int anEof = std::char_traits<char>::eof();
    Reader aReader (theStream);
    std::vector<ModelData_XmlFaultLocator_Open> anOpen;
    for (int c = aReader.Next(); c != anEof; c = aReader.Next()) {
        if (c != '<') {
            continue;
        }
        const size_t aLine = aReader.Line();
        const size_t aByte = aReader.Byte();
        c = aReader.Next();
        // Comments, sections and declarations hold no elements.
        if (c == '?') {
            aReader.SkipPast ("?>");
            continue;
        }
        if (c == '!') {
            c = aReader.Next();
            if (c == '-') {
                aReader.SkipPast ("-->");
            } else if (c == '[') {
                aReader.SkipPast ("]]>");
            } else {
                aReader.SkipPast (">");
            }
            continue;
        }
        const bool isEnd = c == '/';
        if (isEnd) {
            c = aReader.Next();
        }
        std::string aName;
        // The name also stops at "<" and "=", which leaves that byte in c for the tag loop below
        // to judge.
        for (; c != anEof && !ModelData_XmlFaultLocator_IsSpace (c) && c != '>' && c != '/' && c != '<' && c != '='; c = aReader.Next()) {
            aName.push_back (static_cast<char> (c));
        }
        const std::string aTag = std::string (isEnd ? "</" : "<") + ModelData_XmlFaultLocator_Quoted (aName);
        if (aName.empty()) {
            return Reader::Place (aLine, aByte) + ": a \"<\" is followed by no element name";
        }
        // The rest of the tag: attributes, each a name, "=" and a quoted value.
        char aQuote = 0;
        bool isEmptyElement = false;
        bool isAfterEquals  = false;
        for (; c != anEof; c = aReader.Next()) {
            if (aQuote != 0) {
                if (c == aQuote) {
                    aQuote = 0;
                } else if (c == '<') {
                    // XML allows no bare "<" in an attribute value, so one found here means that
                    // the closing quote was lost earlier; without this test the scan would run on
                    // to some later quote.
                    return aReader.Place() + ": a \"<\" inside an attribute value of the tag " + aTag + " opened at "
                         + Reader::Place (aLine, aByte) + " (a quote is missing)";
                }
                continue;
            }
            if (c == '>') {
                break;
            }
            if (c == '<') {
                return aReader.Place() + ": a \"<\" inside the tag " + aTag + " opened at " + Reader::Place (aLine, aByte)
                     + ": expected its \">\"";
            }
            // Blanks leave both flags alone, so a value may stand apart from its "=" and a "/" may
            // stand apart from the ">".
            if (ModelData_XmlFaultLocator_IsSpace (c)) {
                continue;
            }
            if (isAfterEquals && c != '"' && c != '\'') {
                return aReader.Place() + ": an attribute value of the tag " + aTag + " opened at " + Reader::Place (aLine, aByte)
                     + " is not in quotes";
            }
            isAfterEquals  = c == '=';
            // Holds only while "/" is the last byte outside quotes that is not blank; a "/" within
            // a quoted path never gets here.
            isEmptyElement = c == '/';
            if (c == '"' || c == '\'') {
                aQuote = static_cast<char> (c);
            }
        }
        if (c == anEof) {
            return "the data ends inside the tag " + aTag + " opened at " + Reader::Place (aLine, aByte) + ": expected its \">\"";
        }
        if (!isEnd) {
            if (!isEmptyElement) {
                anOpen.push_back ({ aName, aLine, aByte });
            }
            continue;
        }
        if (anOpen.empty()) {
            return Reader::Place (aLine, aByte) + ": the end tag " + aTag + "> closes no open element";
        }
        // Elements must close in reverse order of opening, so only the top entry can match. With a
        // and then b open, an end tag for a is reported as standing where b was expected.
        if (anOpen.back().myName != aName) {
            const ModelData_XmlFaultLocator_Open& aLast = anOpen.back();
            return Reader::Place (aLine, aByte) + ": the end tag " + aTag + "> stands where </" + ModelData_XmlFaultLocator_Quoted (aLast.myName)
                 + "> is expected (the element opened at " + Reader::Place (aLast.myLine, aLast.myByte) + ")";
        }
        anOpen.pop_back();
    }
    return std::string();
}

} // namespace internal
} // namespace velto
